/*
 * Fills a dialog with one exercise's settings for pupils and reads them back from its controls.
 * The constructor sets the boxes and the list from the settings it is given, and Ajustes() builds
 * a new value from what the controls show when it is called, so the dialog keeps no copy of its
 * own. Nothing is stored here: the buttons only close the dialog as accepted or rejected.
 */
#include "windows/views/frmAjustes.h"

#include "toolkit/Accesible.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

frmAjustes::frmAjustes(const QString& ejercicio, const Ficha::Ajustes& ajustes, QWidget* padre)
    : QDialog(padre) {
    setWindowTitle(tr("Opciones del alumno"));
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(new QLabel(ejercicio, this));

    auto* carga = new QGroupBox(tr("El alumno puede cargar"), this);
    auto* opciones = new QVBoxLayout(carga);
    // Each entry holds the address of a member, so the loop both creates the box and stores it
    // there. Until the loop has run the members are null, which is why the boxes are ticked only
    // afterwards.
    const std::pair<QCheckBox**, QString> casillas[] = {{&chkVistas, tr("Vistas")},
                                                        {&chkAlzado, tr("Alzado")},
                                                        {&chkPlanta, tr("Planta")},
                                                        {&chkPerfil, tr("Perfil")},
                                                        {&chkPerspectiva, tr("Perspectiva")}};
    for (const auto& [casilla, texto] : casillas) {
        *casilla = new QCheckBox(texto, carga);
        opciones->addWidget(*casilla);
    }
    capas->addWidget(carga);
    chkVistas->setChecked(ajustes.cargar.vistas);
    chkAlzado->setChecked(ajustes.cargar.alzado);
    chkPlanta->setChecked(ajustes.cargar.planta);
    chkPerfil->setChecked(ajustes.cargar.perfil);
    chkPerspectiva->setChecked(ajustes.cargar.perspectiva);

    chkErrores = new QCheckBox(tr("Ofrecer «Mostrar errores»"), this);
    chkErrores->setChecked(ajustes.mostrarErrores);
    capas->addWidget(chkErrores);
    // What the pupil will see with it, which never shows the answer: on the box itself, as the
    // dialog has no room to spare on a small screen.
    const QString conErrores = tr("Tras una comprobación incorrecta, el alumno ve en rojo las "
                                  "líneas que ha dibujado mal y cuántas le faltan en cada vista; "
                                  "las que faltan no se dibujan nunca.");
    chkErrores->setToolTip(conErrores);
    chkErrores->setAccessibleDescription(conErrores);

    auto* rotulo3D = new QLabel(tr("La pieza en 3D se puede ver:"), this);
    cboVista3D = new QComboBox(this);
    // The enum value travels as the entry's data, so the order and the translated texts can change
    // without altering what Ajustes() reads back.
    cboVista3D->addItem(tr("Nunca"), static_cast<int>(Ficha::Vista3D::Nunca));
    cboVista3D->addItem(tr("Después de comprobar"),
                        static_cast<int>(Ficha::Vista3D::TrasComprobar));
    cboVista3D->addItem(tr("Siempre"), static_cast<int>(Ficha::Vista3D::Siempre));
    cboVista3D->setCurrentIndex(cboVista3D->findData(static_cast<int>(ajustes.vista3D)));
    rotulo3D->setBuddy(cboVista3D);
    Accesible::NombrarLista(*cboVista3D, rotulo3D->text(), QString());
    capas->addWidget(rotulo3D);
    capas->addWidget(cboVista3D);

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    capas->addWidget(botones);
    // Save has the accept role in a QDialogButtonBox, so it raises accepted just as an OK button
    // would.
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const std::pair<QWidget*, const char*> nombres[] = {
        {chkVistas, "chkVistas"},           {chkAlzado, "chkAlzado"},
        {chkPlanta, "chkPlanta"},           {chkPerfil, "chkPerfil"},
        {chkPerspectiva, "chkPerspectiva"}, {chkErrores, "chkErrores"},
        {cboVista3D, "cboVista3D"},         {botones, "botones"}};
    for (const auto& [control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));
}

// The inner braces fill the load options by position: vistas, alzado, planta, perfil, perspectiva.
// All five are booleans, so two swapped here would still compile and silently exchange the pupil's
// permissions.
Ficha::Ajustes frmAjustes::Ajustes() const {
    return {{chkVistas->isChecked(), chkAlzado->isChecked(), chkPlanta->isChecked(),
             chkPerfil->isChecked(), chkPerspectiva->isChecked()},
            chkErrores->isChecked(),
            static_cast<Ficha::Vista3D>(cboVista3D->currentData().toInt())};
}
