#pragma once

#include "models/catalogue/Catalogo.h"

#include <QStringList>
#include <functional>
#include <optional>

class Dialogos;
class QComboBox;

// What differs between the windows that keep their exercises in a catalogue.
struct PasosVentana {
    QString titulo;                // the window's caption, title of every message
    bool avisaSinNombre = false;   // an empty name is reported instead of ignored
    bool limpiaTrasCambio = false; // after a save or delete the window is cleared too
    std::function<void()> LimpiarVentana;
    std::function<QStringList()> EscribirContenido; // the exercise file's lines
    // Given the exercise's lines and its companion as it stands, the companion to save with it
    // (Catalogo::FichaNueva); without it an existing companion is left as it is. It has a
    // default, as most windows keep no companion.
    using FichaDe = std::function<std::optional<QStringList>(
        const QStringList& contenido, const std::optional<QByteArray>& antes)>;
    FichaDe EscribirFicha = {};
};

// The name of a new exercise as "Guardar Fichero" asks for it, with its messages titled
// `titulo`: nothing when the answer is empty or not a name, or when `existe` says the name is
// taken and the user does not want it overwritten.
std::optional<QString> PedirNombreNuevo(Dialogos& dialogos, const QString& titulo,
                                        const std::function<bool(const QString&)>& existe);

// The catalogue's operations as a window's list "cboPieza" and its buttons perform them.
class OperacionesCatalogo {
public:
    OperacionesCatalogo(Catalogo catalogo, QComboBox& cboPieza, Dialogos& dialogos,
                        PasosVentana pasos);

    const Catalogo& catalogo() const { return catalogo_; }

    void CargarLista();
    // The list's two step buttons, "<" and ">" in this order.
    enum class Paso { Anterior, Siguiente };
    void MoverSeleccion(Paso paso);
    // The path of the exercise named in the list, or nothing after telling the user why.
    std::optional<QString> AbrirEjercicio();
    void GuardarEjercicio();
    void EliminarEjercicio();

private:
    // The name in the list when it may be used, after telling the user otherwise.
    std::optional<QString> NombreElegido();
    void Avisar(const QString& texto);
    void TrasCambio();

    Catalogo catalogo_;
    QComboBox& cboPieza_;
    Dialogos& dialogos_;
    PasosVentana pasos_;
};
