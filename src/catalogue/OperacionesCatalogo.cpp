/*
 * Runs the exercise operations of a window around its combo box: filling it, moving through it,
 * and opening, saving and deleting the exercise named. A name is checked before a path is built
 * from it, and refusals and failures are told to the user through the dialogs. The window supplies
 * its title, its content and its options in `pasos_`. A completed save or deletion ends in
 * TrasCambio, which fills the box again from the list on disk.
 */
#include "catalogue/OperacionesCatalogo.h"

#include "toolkit/Dialogos.h"
#include "toolkit/Mensajes.h"
#include "toolkit/TextoFichero.h"
#include "toolkit/basBasico.h"

#include <QComboBox>
#include <QFile>

// A QComboBox cannot be copied: this works on the window's own, which must outlive it.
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
    cboPieza_.addItems(catalogo_.LeerLista());
    // Qt selects the first entry when an empty box is filled; this undoes it, so no exercise
    // counts as chosen until the user picks one.
    cboPieza_.setCurrentIndex(-1);
    cboPieza_.clearEditText();
}

// 0 steps back and 1 steps forward, stopping at both ends. With nothing selected the index is -1,
// so 1 goes to the first entry and 0 does nothing.
void OperacionesCatalogo::MoverSeleccion(int indice) {
    const int total = cboPieza_.count();
    const int actual = cboPieza_.currentIndex();
    if (total == 0)
        return;
    if (indice == 0 && actual > 0)
        cboPieza_.setCurrentIndex(actual - 1);
    else if (indice == 1 && actual < total - 1)
        cboPieza_.setCurrentIndex(actual + 1);
}

// Takes the text of the box, not its index, so a typed name that is not listed counts as well. An
// empty name is reported only if the window asks for it, an invalid one in every case.
std::optional<QString> OperacionesCatalogo::NombreElegido() {
    const QString nombre = cboPieza_.currentText();
    if (nombre.isEmpty()) {
        if (pasos_.avisaSinNombre)
            Avisar(Mensajes::NingunFichero);
        return std::nullopt;
    }
    if (!Catalogo::NombreValido(nombre)) {
        Avisar(Mensajes::NombreNoValido);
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
        Avisar(Mensajes::FicheroNoExiste);
        return std::nullopt;
    }
    return ruta;
}

void OperacionesCatalogo::GuardarEjercicio() {
    const QString nombre = dialogos_.Entrada(pasos_.titulo, Mensajes::IntroduzcaNombre, QString());
    // An empty name and a cancelled dialog are treated alike.
    if (nombre.isEmpty()) {
        Avisar(Mensajes::OperacionCancelada);
        return;
    }
    if (!Catalogo::NombreValido(nombre)) {
        Avisar(Mensajes::NombreNoValido);
        return;
    }
    const QString ruta = catalogo_.RutaEjercicio(nombre);
    if (basBasico::ExisteFichero(ruta) && !dialogos_.Pregunta(pasos_.titulo, Mensajes::YaExiste))
        return;
    // The file goes first: if it cannot be written, the name is not added to the list.
    if (!TextoFichero::EscribirLineas(ruta, pasos_.EscribirContenido()) ||
        !catalogo_.Anadir(nombre)) {
        Avisar(Mensajes::NoSePuedeGuardar);
        return;
    }
    Avisar(Mensajes::FicheroCreado);
    TrasCambio();
}

void OperacionesCatalogo::EliminarEjercicio() {
    const std::optional<QString> nombre = NombreElegido();
    if (!nombre || !dialogos_.Pregunta(pasos_.titulo, Mensajes::SeguroEliminar))
        return;
    const QString ruta = catalogo_.RutaEjercicio(*nombre);
    // Entries are compared by path, so every repeat of the name goes: deleting A from A, B, A
    // leaves B. If nothing was dropped, the name was not listed.
    QStringList restantes;
    for (int i = 0; i < cboPieza_.count(); ++i)
        if (catalogo_.RutaEjercicio(cboPieza_.itemText(i)) != ruta)
            restantes.append(cboPieza_.itemText(i));
    const bool existe = basBasico::ExisteFichero(ruta);
    if (!existe) {
        Avisar(Mensajes::FicheroNoExiste);
        // A listed name whose file has gone is taken off the list, so the list can be cleaned.
        if (restantes.size() == cboPieza_.count())
            return;
    }
    cboPieza_.clearEditText();
    // The file is removed before the list is touched, so a file that cannot be removed keeps its
    // name listed. If the list then fails to be written, the name stays without a file and a
    // second deletion can take it off.
    if (existe && !QFile::remove(ruta)) {
        Avisar(Mensajes::NoSePuedeEliminar);
        return;
    }
    if (!catalogo_.Sustituir(restantes)) {
        Avisar(Mensajes::NoSePuedeGuardar);
        return;
    }
    TrasCambio();
}

// Called only once file and list are both done; the window's own content is cleared only if it
// asked for that.
void OperacionesCatalogo::TrasCambio() {
    CargarLista();
    if (pasos_.limpiaTrasCambio)
        pasos_.LimpiarVentana();
}
