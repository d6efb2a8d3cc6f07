#include "windows/catalogue/OperacionesCatalogo.h"

#include "base/Mensajes.h"
#include "base/basBasico.h"
#include "toolkit/Dialogos.h"

#include <QComboBox>

OperacionesCatalogo::OperacionesCatalogo(Catalogo catalogo, QComboBox& cboPieza, Dialogos& dialogos,
                                         PasosVentana pasos)
    : catalogo_(std::move(catalogo)), cboPieza_(cboPieza), dialogos_(dialogos),
      pasos_(std::move(pasos)) {}

void OperacionesCatalogo::Avisar(const QString& texto) {
    dialogos_.Mensaje(pasos_.titulo, texto);
}

void OperacionesCatalogo::CargarLista() {
    cboPieza_.clear();
    cboPieza_.clearEditText();
    const Resultado<QStringList> nombres = catalogo_.LeerLista();
    if (!nombres)
        Avisar(Mensajes::FicheroNoValido());
    cboPieza_.addItems(nombres.value_or(QStringList()));
    cboPieza_.setCurrentIndex(-1);
    cboPieza_.clearEditText();
}

void OperacionesCatalogo::MoverSeleccion(Paso paso) {
    const int total = cboPieza_.count();
    const int actual = cboPieza_.currentIndex();
    if (total == 0)
        return;
    if (paso == Paso::Anterior && actual > 0)
        cboPieza_.setCurrentIndex(actual - 1);
    else if (paso == Paso::Siguiente && actual < total - 1)
        cboPieza_.setCurrentIndex(actual + 1);
}

std::optional<QString> OperacionesCatalogo::NombreElegido() {
    const QString nombre = cboPieza_.currentText();
    if (nombre.isEmpty()) {
        if (pasos_.avisaSinNombre)
            Avisar(Mensajes::NingunFichero());
        return std::nullopt;
    }
    if (!Catalogo::NombreValido(nombre)) {
        Avisar(Mensajes::NombreNoValido());
        return std::nullopt;
    }
    return nombre;
}

std::optional<QString> OperacionesCatalogo::AbrirEjercicio() {
    const std::optional<QString> nombre = NombreElegido();
    if (!nombre)
        return std::nullopt;
    const QString ruta = catalogo_.RutaEjercicio(*nombre);
    if (!basBasico::ExisteFichero(ruta)) {
        Avisar(Mensajes::FicheroNoExiste());
        return std::nullopt;
    }
    return ruta;
}

std::optional<QString> PedirNombreNuevo(Dialogos& dialogos, const QString& titulo,
                                        const std::function<bool(const QString&)>& existe) {
    const QString nombre = dialogos.Entrada(titulo, Mensajes::IntroduzcaNombre(), QString());
    if (nombre.isEmpty()) {
        dialogos.Mensaje(titulo, Mensajes::OperacionCancelada());
        return std::nullopt;
    }
    if (!Catalogo::NombreValido(nombre)) {
        dialogos.Mensaje(titulo, Mensajes::NombreNoValido());
        return std::nullopt;
    }
    if (existe(nombre) && !dialogos.Pregunta(titulo, Mensajes::YaExiste()))
        return std::nullopt;
    return nombre;
}

void OperacionesCatalogo::GuardarEjercicio() {
    const std::optional<QString> nombre =
        PedirNombreNuevo(dialogos_, pasos_.titulo, [this](const QString& n) {
            return basBasico::ExisteFichero(catalogo_.RutaEjercicio(n));
        });
    if (!nombre)
        return;
    const QStringList contenido = pasos_.EscribirContenido();
    Catalogo::FichaNueva ficha;
    if (pasos_.EscribirFicha)
        ficha = [&](const std::optional<QByteArray>& antes) {
            return pasos_.EscribirFicha(contenido, antes);
        };
    if (!catalogo_.Guardar(*nombre, contenido, ficha)) {
        Avisar(Mensajes::NoSePuedeGuardar());
        return;
    }
    Avisar(Mensajes::FicheroCreado());
    TrasCambio();
}

void OperacionesCatalogo::EliminarEjercicio() {
    const std::optional<QString> nombre = NombreElegido();
    if (!nombre || !dialogos_.Pregunta(pasos_.titulo, Mensajes::SeguroEliminar()))
        return;
    const Resultado<Catalogo::Eliminacion> eliminacion = catalogo_.Eliminar(*nombre);
    if (!eliminacion)
        Avisar(Mensajes::NoSePuedeEliminar());
    else if (!eliminacion->existia)
        Avisar(Mensajes::FicheroNoExiste());
    if (eliminacion ? eliminacion->cambio : eliminacion.fallo() == Fallo::AMedias)
        TrasCambio();
}

void OperacionesCatalogo::TrasCambio() {
    CargarLista();
    if (pasos_.limpiaTrasCambio)
        pasos_.LimpiarVentana();
}
