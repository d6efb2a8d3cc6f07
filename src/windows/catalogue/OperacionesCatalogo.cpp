/*
 * Carries out the list, save and delete actions of a catalogue window, reporting problems through
 * dialogs. Each action first settles a name, taken from the list's text or asked for in a dialog,
 * and stops when there is none. Saving gets its lines from the window through VentanaCatalogo.
 * When the folder has changed, the list is read again and then the window is told.
 */
#include "windows/catalogue/OperacionesCatalogo.h"

#include "base/Mensajes.h"
#include "base/basBasico.h"
#include "toolkit/Dialogos.h"

#include <QComboBox>

Catalogo::FichaNueva VentanaCatalogo::FichaAlGuardar(const QStringList&) const {
    return {};
}

OperacionesCatalogo::OperacionesCatalogo(const Catalogo& catalogo, QComboBox& cboPieza,
                                         Dialogos& dialogos, VentanaCatalogo& ventana,
                                         QString titulo, bool avisaSinNombre)
    : catalogo_(catalogo), cboPieza_(cboPieza), dialogos_(dialogos), ventana_(ventana),
      titulo_(std::move(titulo)), avisaSinNombre_(avisaSinNombre) {}

void OperacionesCatalogo::Avisar(const QString& texto) {
    dialogos_.Mensaje(titulo_, texto);
}

// Leaves no entry selected and the text blank. When reading fails the user is told and the list
// stays empty.
void OperacionesCatalogo::CargarLista() {
    cboPieza_.clear();
    cboPieza_.clearEditText();
    const Resultado<QStringList> nombres = catalogo_.LeerLista();
    if (!nombres)
        Avisar(Mensajes::FicheroNoValido());
    cboPieza_.addItems(nombres.value_or(QStringList()));
    // Adding entries to an empty combo box can select the first one, so the selection is undone
    // here.
    cboPieza_.setCurrentIndex(-1);
    cboPieza_.clearEditText();
}

// Stops at both ends without wrapping. After a fresh load the index is -1: Siguiente goes to entry
// 0, while Anterior does nothing.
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

// Checks only the form of the name, not whether the exercise exists; EjercicioElegido adds that
// test, and deleting learns it from the catalogue's result.
std::optional<QString> OperacionesCatalogo::NombreElegido() {
    const QString nombre = cboPieza_.currentText();
    if (nombre.isEmpty()) {
        if (avisaSinNombre_)
            Avisar(Mensajes::NingunFichero());
        return std::nullopt;
    }
    if (!Catalogo::NombreValido(nombre)) {
        Avisar(Mensajes::NombreNoValido());
        return std::nullopt;
    }
    return nombre;
}

std::optional<QString> OperacionesCatalogo::EjercicioElegido() {
    const std::optional<QString> nombre = NombreElegido();
    if (!nombre)
        return std::nullopt;
    if (!basBasico::ExisteFichero(catalogo_.RutaEjercicio(*nombre))) {
        Avisar(Mensajes::FicheroNoExiste());
        return std::nullopt;
    }
    return nombre;
}

// An empty answer counts as cancelling. The name is validated before `existe` sees it, and the
// overwrite question comes up only for a taken name; refusing it ends without a further message.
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
        PedirNombreNuevo(dialogos_, titulo_, [this](const QString& n) {
            return basBasico::ExisteFichero(catalogo_.RutaEjercicio(n));
        });
    if (!nombre)
        return;
    // The content is requested only once the name is settled, and the same lines go to both the
    // exercise and its companion.
    const QStringList contenido = ventana_.EscribirContenido();
    if (!catalogo_.Guardar(*nombre, contenido, ventana_.FichaAlGuardar(contenido))) {
        Avisar(Mensajes::NoSePuedeGuardar());
        return;
    }
    Avisar(Mensajes::FicheroCreado());
    TrasCambio();
}

void OperacionesCatalogo::EliminarEjercicio() {
    const std::optional<QString> nombre = NombreElegido();
    if (!nombre || !dialogos_.Pregunta(titulo_, Mensajes::SeguroEliminar()))
        return;
    const Resultado<Catalogo::Eliminacion> eliminacion = catalogo_.Eliminar(*nombre);
    if (!eliminacion)
        Avisar(Mensajes::NoSePuedeEliminar());
    else if (!eliminacion->existia)
        Avisar(Mensajes::FicheroNoExiste());
    // A deletion that failed halfway has still altered the folder, so it refreshes too. A missing
    // exercise can likewise be reported and still lead to a refresh, if `cambio` is set.
    if (eliminacion ? eliminacion->cambio : eliminacion.fallo() == Fallo::AMedias)
        TrasCambio();
}

// The list comes first, so the window's own reaction already finds it up to date.
void OperacionesCatalogo::TrasCambio() {
    CargarLista();
    ventana_.TrasCambio();
}
