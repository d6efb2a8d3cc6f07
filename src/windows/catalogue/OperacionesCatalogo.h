#pragma once

#include "models/catalogue/Catalogo.h"

#include <QStringList>
#include <functional>
#include <optional>

class Dialogos;
class QComboBox;

// What a window with an exercise catalogue answers for its file column: the lines "Guardar
// Fichero" writes, the companion written with them, and what follows a change of the folder.
class VentanaCatalogo {
public:
    virtual QStringList EscribirContenido() const = 0;
    // How the companion of the exercise saved with `contenido` is worked out from the one
    // standing; none, the default, leaves an existing companion as it is, as most windows keep
    // none.
    virtual Catalogo::FichaNueva FichaAlGuardar(const QStringList& contenido) const;
    // After a save or a delete changed the folder and the list was read again.
    virtual void TrasCambio() {}

protected:
    ~VentanaCatalogo() = default;
};

// The name of a new exercise as "Guardar Fichero" asks for it, with its messages titled
// `titulo`: nothing when the answer is empty or not a name, or when `existe` says the name is
// taken and the user does not want it overwritten.
std::optional<QString> PedirNombreNuevo(Dialogos& dialogos, const QString& titulo,
                                        const std::function<bool(const QString&)>& existe);

// The catalogue's operations as a window's list "cboPieza" and its buttons perform them.
class OperacionesCatalogo {
public:
    // The messages are titled `titulo`; `avisaSinNombre` reports an empty name instead of
    // ignoring it. The catalogue is the window's, which outlives these operations.
    OperacionesCatalogo(const Catalogo& catalogo, QComboBox& cboPieza, Dialogos& dialogos,
                        VentanaCatalogo& ventana, QString titulo, bool avisaSinNombre);

    void CargarLista();
    // The list's two step buttons, "<" and ">" in this order.
    enum class Paso { Anterior, Siguiente };
    void MoverSeleccion(Paso paso);
    // The name in the list when it names an exercise that is there, or nothing after telling
    // the user why.
    std::optional<QString> EjercicioElegido();
    void GuardarEjercicio();
    void EliminarEjercicio();

private:
    // The name in the list when it may be used, after telling the user otherwise.
    std::optional<QString> NombreElegido();
    void Avisar(const QString& texto);
    void TrasCambio();

    const Catalogo& catalogo_;
    QComboBox& cboPieza_;
    Dialogos& dialogos_;
    VentanaCatalogo& ventana_;
    const QString titulo_;
    const bool avisaSinNombre_;
};
