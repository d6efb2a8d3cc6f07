#pragma once

#include "models/classroom/RegistroClase.h"
#include "models/classroom/TablaClase.h"
#include "toolkit/Impresion.h"

#include <QWidget>

class Dialogos;
class GraficoClase;
class QComboBox;
class QDateEdit;
class QLabel;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// "RESULTADOS DE LA CLASE", the teacher edition's: the table of the class's results in the
// folder "Resultados" of the data folder, filtered by group and by days, sorted by any column,
// the picture of the class beside it; a double click opens a pupil's hand-in in its views
// window; the table goes to a spreadsheet, the printer or a PDF, and a pupil's work can be
// taken away.
class frmResultadosClase : public QWidget {
    Q_OBJECT
public:
    // `datos` ends in a separator. The sheet prints on `impresora`, which, like the dialogs,
    // outlives the window.
    frmResultadosClase(Dialogos& dialogos, const QString& datos, Impresora& impresora,
                       QWidget* padre = nullptr);

    const TablaClase& Tabla() const { return tabla_; }
    // The table and the picture as one sheet, for the printer and the PDF.
    Hoja HojaImpresa() const;

protected:
    void showEvent(QShowEvent* suceso) override;

private:
    // Reads the class's folder again, the filter staying; Avisar tells what could not be read.
    void Leer();
    void Avisar();
    void Filtrar();
    void ExportarCsv();
    void Imprimir();
    void GuardarPdf();
    void BorrarAlumno();
    void VerEntrega(const QModelIndex& indice);

    Dialogos& dialogos_;
    const QString datos_;
    Impresora& impresora_;
    const RegistroClase registro_;
    TablaClase tabla_;
    QSortFilterProxyModel* orden_ = nullptr;
    QComboBox* cboGrupo = nullptr;
    QDateEdit* txtDesde = nullptr;
    QDateEdit* txtHasta = nullptr;
    QTableView* tblClase = nullptr;
    GraficoClase* grafico = nullptr;
    QLabel* lblAviso = nullptr;
    QPushButton* btnActualizar = nullptr;
    QPushButton* btnCsv = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnPdf = nullptr;
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnSalir = nullptr;
    bool ilegible_ = false; // the class's folder could not be listed
    bool avisado_ = false;
};
