#pragma once

#include "models/pieces/Ficha.h"
#include "models/pieces/PiezaCubos.h"
#include "models/views/Segmentos.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class Dialogos;
class EditorCubos;
class ImagenPieza3D;
class QCheckBox;
class QLabel;
class QPushButton;
class RotuloVeredicto;
class SuperficieSegmentos;

// "CONSTRUIR LA PIEZA": the reverse exercise. The exercise's alzado, planta and perfil stand on
// the grids of VISTAS and the pupil builds, cube by cube on the grid of NUEVA PIEZA, a piece that
// has them, while its 3D view beside them grows and turns. "Comprobar" takes any piece with those
// three views and says when it is another than the teacher's; otherwise it says which views
// differ and, where the teacher offers "Mostrar errores", marks their segments.
class frmConstruirPieza : public QDialog {
    Q_OBJECT
public:
    // The name of the checks' window in the class's record.
    static inline const QString Carpeta = QStringLiteral("construir");

    struct Ejercicio {
        QString nombre;              // as the pupil reads it
        QStringList vistas;          // the lines of a views exercise: its three views count
        std::optional<Bloque> pieza; // the teacher's, when known
        Ficha::Ajustes ajustes;      // "Mostrar errores" and when the true piece may be seen
    };
    frmConstruirPieza(Dialogos& dialogos, Ejercicio ejercicio, QWidget* padre = nullptr);

    const PiezaCubos& pieza() const { return pieza_; }
    const Segmentos& segmentos() const { return segmentos_; }

signals:
    // A check was made: its verdict and how many lines the piece's views draw wrong and lack.
    void Comprobada(bool correcto, int mal, int faltan);

private:
    void Comprobar();
    void Borrar();
    // After every change of the cubes: the grids, the 3D view and the commands as they now
    // stand, the last verdict and its marks gone.
    void Cambiada();
    void AplicarVer3D();

    Dialogos& dialogos_;
    const Ejercicio ejercicio_;
    PiezaCubos pieza_;
    Segmentos segmentos_;
    bool comprobado_ = false; // a check of a piece with cubes was made

    SuperficieSegmentos* superficie = nullptr;
    ImagenPieza3D* imgPieza = nullptr;
    RotuloVeredicto* lblResultado = nullptr;
    QLabel* lblFichero = nullptr;
    QCheckBox* chkMostrarErrores = nullptr;
    EditorCubos* editor_ = nullptr;
    QPushButton* btnDeshacer = nullptr;
    QPushButton* btnRehacer = nullptr;
    QPushButton* btnComprobar = nullptr;
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnVerPieza = nullptr;
    QPushButton* btnSalir = nullptr;
};
