/*
 * Checks how the exercise list of a folder is loaded, walked, opened, saved to and deleted from.
 * The tests work on a temporary folder where Piezas.txt lists the names, NAME.txt holds each
 * exercise and NAME.pieza an optional companion. For each row init builds new objects, Preparar
 * writes the files and loads the list, and the test then runs an operation with scripted dialog
 * answers. The result is judged by the messages shown, the combo box, the count of window changes
 * and the bytes left on disk.
 */
#include "base/Mensajes.h"
#include "base/TextoFichero.h"
#include "common/DialogosGuion.h"
#include "common/VentanaCatalogoPrueba.h"
#include "windows/catalogue/OperacionesCatalogo.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Ficheros = QMap<QString, QByteArray>;

namespace {

// Every file under the folder with its bytes, so a test can see that nothing else changed.
Ficheros Contenido(const QString& carpeta) {
    // Keyed by path relative to the folder, so two snapshots are equal only when the same files
    // hold the same bytes, whatever order the iterator finds them in.
    Ficheros todo;
    // Hidden files count too, so a leftover whose name starts with a dot shows up as a difference.
    // Folders are walked but not recorded, which is why operaciones has to check hueco.txt by
    // itself.
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            todo.insert(QDir(carpeta).relativeFilePath(f.fileName()), f.readAll());
    }
    return todo;
}

// WriteOnly truncates, so a file already there is replaced. The file is closed on return, so its
// bytes are flushed before the code under test reads them.
void Poner(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data builds the rows of its partner,
// then init, the test and cleanup run for each row. The data slots run before init, so they must
// not use dir_, cbo_, catalogo_ or ops_, which are null at that point.
class TstCatalogo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cargarLista_data();
    void cargarLista();
    void moverSeleccion_data();
    void moverSeleccion();
    void abrirEjercicio_data();
    void abrirEjercicio();
    void operaciones_data();
    void operaciones();
    void avisaSinNombre();

private:
    // Lays out the exercise folder: its catalogue (absent when null) and exercise files.
    void Preparar(const QByteArray& piezas, const Ficheros& ejercicios);
    // Ends in a slash, so callers append a file name directly. The folder sits one level below the
    // temporary one, which leaves room beside it for files that a name such as ../secreto would
    // reach.
    QString Carpeta() const { return dir_->path() + QStringLiteral("/isometrico/"); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QComboBox> cbo_;
    DialogosGuion dialogos_;
    std::unique_ptr<Catalogo> catalogo_;
    VentanaCatalogoPrueba ventana_{{"1", "3"}};
    std::unique_ptr<OperacionesCatalogo> ops_;
};

void TstCatalogo::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir_->path()).mkdir("isometrico"));
    cbo_ = std::make_unique<QComboBox>();
    cbo_->setEditable(true);
    // dialogos_ and ventana_ outlive the row, unlike the objects built anew here, so the dialogs
    // seen, the queued answers and the change count of the previous row have to be wiped.
    dialogos_ = DialogosGuion();
    ventana_.cambios = 0;
    catalogo_ = std::make_unique<Catalogo>(Carpeta());
    // The last argument decides whether a missing name brings a message. It is false here, so the
    // empty name in abrirEjercicio expects silence; avisaSinNombre builds its own object with
    // true.
    ops_ = std::make_unique<OperacionesCatalogo>(*catalogo_, *cbo_, dialogos_, ventana_,
                                                 QStringLiteral("VISTAS"), false);
}

void TstCatalogo::cleanup() {
    // The reverse of the order in init: ops_ works on the combo box and the catalogue, so it goes
    // while both are alive, and the folder is removed last.
    ops_.reset();
    catalogo_.reset();
    cbo_.reset();
    dir_.reset();
}

void TstCatalogo::Preparar(const QByteArray& piezas, const Ficheros& ejercicios) {
    // Null and empty differ: QByteArray() leaves the folder without a Piezas.txt, while
    // QByteArray("") creates one of zero bytes.
    if (!piezas.isNull())
        Poner(Carpeta() + "Piezas.txt", piezas);
    for (auto it = ejercicios.begin(); it != ejercicios.end(); ++it)
        Poner(Carpeta() + it.key(), it.value());
    // Has to come after the writing: init built ops_ on a folder that was still empty, and the
    // combo box shows what the list held when it was loaded.
    ops_->CargarLista();
}

void TstCatalogo::cargarLista_data() {
    QTest::addColumn<QByteArray>("piezas");
    QTest::addColumn<QStringList>("lista");
    QTest::newRow("sin catalogo") << QByteArray() << QStringList();
    QTest::newRow("catalogo vacio") << QByteArray("") << QStringList();
    QTest::newRow("ultima sin fin de linea") << QByteArray("A\r\nB") << QStringList{"A", "B"};
    QTest::newRow("solo cr") << QByteArray("A\rB\r") << QStringList{"A", "B"};
    // Loading neither skips blank lines nor merges repeated names: three lines give three entries.
    QTest::newRow("linea vacia y duplicado")
        << QByteArray("A\r\n\r\nA\r\n") << QStringList{"A", "", "A"};
    // Byte F1 is ñ in code page 1252. The literal is cut in two because a hex escape swallows
    // every hex digit that follows, and the next letter, a, is one.
    QTest::newRow("acentos 1252") << QByteArray("Cu\xF1"
                                                "a\r\n")
                                  << QStringList{u"Cuña"_qs};
}

void TstCatalogo::cargarLista() {
    QFETCH(QByteArray, piezas);
    QFETCH(QStringList, lista);
    // Typed beforehand so that the empty text checked below has to come from the load.
    cbo_->setEditText("escrito");
    Preparar(piezas, {});
    QStringList vista;
    for (int i = 0; i < cbo_->count(); ++i)
        vista.append(cbo_->itemText(i));
    QCOMPARE(vista, lista);
    // A combo box filled from empty selects its first item by itself, so -1 shows that the load
    // leaves nothing chosen.
    QCOMPARE(cbo_->currentIndex(), -1);
    QCOMPARE(cbo_->currentText(), QString());
    QVERIFY(dialogos_.vistos.isEmpty());
}

void TstCatalogo::moverSeleccion_data() {
    QTest::addColumn<QByteArray>("piezas");
    QTest::addColumn<int>("desde");
    QTest::addColumn<OperacionesCatalogo::Paso>("paso");
    constexpr auto Anterior = OperacionesCatalogo::Paso::Anterior;
    constexpr auto Siguiente = OperacionesCatalogo::Paso::Siguiente;
    QTest::addColumn<int>("hasta");
    // Steps stop at the ends instead of wrapping: back from 0 stays at 0 and forward from 2 stays
    // at 2. With nothing selected, forward goes from -1 to 0, while back stays at -1, as does a
    // forward step in an empty list.
    QTest::newRow("< desde B") << QByteArray("A\r\nB\r\nC\r\n") << 1 << Anterior << 0;
    QTest::newRow("> desde B") << QByteArray("A\r\nB\r\nC\r\n") << 1 << Siguiente << 2;
    QTest::newRow("< en A") << QByteArray("A\r\nB\r\nC\r\n") << 0 << Anterior << 0;
    QTest::newRow("> en C") << QByteArray("A\r\nB\r\nC\r\n") << 2 << Siguiente << 2;
    QTest::newRow("> sin seleccion") << QByteArray("A\r\nB\r\nC\r\n") << -1 << Siguiente << 0;
    QTest::newRow("< sin seleccion") << QByteArray("A\r\nB\r\nC\r\n") << -1 << Anterior << -1;
    QTest::newRow("lista vacia") << QByteArray("") << -1 << Siguiente << -1;
}

void TstCatalogo::moverSeleccion() {
    QFETCH(QByteArray, piezas);
    QFETCH(int, desde);
    QFETCH(OperacionesCatalogo::Paso, paso);
    QFETCH(int, hasta);
    Preparar(piezas, {});
    // Taken after Preparar, so the comparison below covers just the move, which must write
    // nothing.
    const Ficheros antes = Contenido(dir_->path());
    cbo_->setCurrentIndex(desde);
    ops_->MoverSeleccion(paso);
    QCOMPARE(cbo_->currentIndex(), hasta);
    QCOMPARE(cbo_->currentText(), hasta < 0 ? QString() : cbo_->itemText(hasta));
    QCOMPARE(Contenido(dir_->path()), antes);
    QCOMPARE(ventana_.cambios, 0);
}

void TstCatalogo::abrirEjercicio_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QStringList>("mensajes");
    QTest::newRow("en la lista") << "A"
                                 << "A.txt" << QStringList();
    QTest::newRow("escrito, fuera de la lista") << "Suelto"
                                                << "Suelto.txt" << QStringList();
    // The ending is added to the name as given, even if it seems to have one already: X.txt is the
    // exercise kept in X.txt.txt.
    QTest::newRow("X.txt") << "X.txt"
                           << "X.txt.txt" << QStringList();
    QTest::newRow("vacio") << ""
                           << "" << QStringList();
    QTest::newRow("sin fichero") << "B"
                                 << "" << QStringList{Mensajes::FicheroNoExiste()};
    // Piezas.txt exists during the test, and so does secreto.txt one folder up. These two rows
    // therefore show that the name itself is refused, and not that a file was missing.
    QTest::newRow("la lista misma") << "Piezas"
                                    << "" << QStringList{Mensajes::NombreNoValido()};
    QTest::newRow("fuera de la carpeta") << "../secreto"
                                         << "" << QStringList{Mensajes::NombreNoValido()};
}

void TstCatalogo::abrirEjercicio() {
    QFETCH(QString, nombre);
    QFETCH(QString, ruta);
    QFETCH(QStringList, mensajes);
    Poner(dir_->path() + "/secreto.txt", "1\r\n");
    Preparar("A\r\nB\r\nX.txt\r\n",
             {{"A.txt", "1\r\n"}, {"Suelto.txt", "2\r\n"}, {"X.txt.txt", "3\r\n"}});
    cbo_->setEditText(nombre);
    const std::optional<QString> elegido = ops_->EjercicioElegido();
    // No choice is turned into an empty string, so a row that expects none leaves ruta empty.
    QCOMPARE(elegido ? catalogo_->RutaEjercicio(*elegido) : QString(),
             ruta.isEmpty() ? QString() : Carpeta() + ruta);
    QCOMPARE(dialogos_.Mensajes(), mensajes);
    for (const auto& v : dialogos_.vistos)
        QCOMPARE(v.titulo, QStringLiteral("VISTAS"));
    QCOMPARE(ventana_.cambios, 0);
}

void TstCatalogo::operaciones_data() {
    QTest::addColumn<QByteArray>("piezas");
    QTest::addColumn<Ficheros>("ejercicios");
    QTest::addColumn<bool>("guardar");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QList<bool>>("respuestas");
    QTest::addColumn<QStringList>("mensajes");
    QTest::addColumn<Ficheros>("despues");
    // Whether the list is read again and the window cleared. This follows a change in the folder,
    // not the absence of warnings: deleting a listed name without a file warns with
    // FicheroNoExiste, yet drops the entry and so clears.
    QTest::addColumn<bool>("limpia");

    // What ventana_, built with the answers 1 and 3, saves: one answer per line, each ended by CR
    // LF.
    const QByteArray nuevo = "1\r\n3\r\n";
    const QString creado = Mensajes::FicheroCreado();
    QTest::newRow("guardar P7 nuevo")
        << QByteArray() << Ficheros{} << true << "P7" << QList<bool>{} << QStringList{creado}
        << Ficheros{{"Piezas.txt", "P7\r\n"}, {"P7.txt", nuevo}} << true;
    // The queued Yes answers the question about overwriting, which is not among the expected
    // messages. P7 is already listed, so the list must not gain a second entry.
    QTest::newRow("guardar P7 otra vez, Si")
        << QByteArray("A\r\nP7\r\n") << Ficheros{{"P7.txt", "2\r\n"}} << true << "P7"
        << QList<bool>{true} << QStringList{creado}
        << Ficheros{{"Piezas.txt", "A\r\nP7\r\n"}, {"P7.txt", nuevo}} << true;
    QTest::newRow("guardar P7 otra vez, No")
        << QByteArray("P7\r\n") << Ficheros{{"P7.txt", "2\r\n"}} << true << "P7"
        << QList<bool>{false} << QStringList{}
        << Ficheros{{"Piezas.txt", "P7\r\n"}, {"P7.txt", "2\r\n"}} << false;
    // An empty name from the dialog counts as cancelling.
    QTest::newRow("guardar cancelado")
        << QByteArray("A\r\n") << Ficheros{} << true << "" << QList<bool>{}
        << QStringList{Mensajes::OperacionCancelada()} << Ficheros{{"Piezas.txt", "A\r\n"}}
        << false;
    // The views windows know nothing of pieces: a companion stays as it stood.
    QTest::newRow("guardar P7 otra vez, Si, deja su ficha")
        << QByteArray("A\r\nP7\r\n") << Ficheros{{"P7.txt", "2\r\n"}, {"P7.pieza", "F\r\n"}} << true
        << "P7" << QList<bool>{true} << QStringList{creado}
        << Ficheros{{"Piezas.txt", "A\r\nP7\r\n"}, {"P7.txt", nuevo}, {"P7.pieza", "F\r\n"}}
        << true;
    // The last line of this list has no ending. The save has to supply it, or the new name would
    // run on from the old one as AX.txt.
    QTest::newRow("guardar X.txt")
        << QByteArray("A") << Ficheros{} << true << "X.txt" << QList<bool>{} << QStringList{creado}
        << Ficheros{{"Piezas.txt", "A\r\nX.txt\r\n"}, {"X.txt.txt", nuevo}} << true;
    QTest::newRow("guardar con acentos") << QByteArray() << Ficheros{} << true << u"Pieza ñandú"_qs
                                         << QList<bool>{} << QStringList{creado}
                                         << Ficheros{{"Piezas.txt", "Pieza \xF1"
                                                                    "and\xFA\r\n"},
                                                     {u"Pieza ñandú.txt"_qs, nuevo}}
                                         << true;
    // operaciones makes a folder called hueco.txt, so the exercise cannot be written there; its
    // name must then stay out of the list too.
    QTest::newRow("guardar sobre una carpeta")
        << QByteArray("A\r\n") << Ficheros{} << true << "hueco" << QList<bool>{}
        << QStringList{Mensajes::NoSePuedeGuardar()} << Ficheros{{"Piezas.txt", "A\r\n"}} << false;
    // Both entries go, since one left behind would name an exercise that no longer exists.
    QTest::newRow("eliminar P7 listado dos veces")
        << QByteArray("A\r\nP7\r\nB\r\nP7\r\n") << Ficheros{{"P7.txt", "1\r\n"}, {"A.txt", "1\r\n"}}
        << false << "P7" << QList<bool>{true} << QStringList{}
        << Ficheros{{"Piezas.txt", "A\r\nB\r\n"}, {"A.txt", "1\r\n"}} << true;
    QTest::newRow("eliminar P7 con su ficha")
        << QByteArray("A\r\nP7\r\n")
        << Ficheros{{"P7.txt", "1\r\n"}, {"P7.pieza", "F\r\n"}, {"A.pieza", "G\r\n"}} << false
        << "P7" << QList<bool>{true} << QStringList{}
        << Ficheros{{"Piezas.txt", "A\r\n"}, {"A.pieza", "G\r\n"}} << true;
    // P7.txt and p7.txt stand side by side here, so the row needs a file system that tells upper
    // and lower case apart.
    QTest::newRow("eliminar distingue mayusculas")
        << QByteArray("P7\r\np7\r\n") << Ficheros{{"P7.txt", "1\r\n"}, {"p7.txt", "2\r\n"}} << false
        << "p7" << QList<bool>{true} << QStringList{}
        << Ficheros{{"Piezas.txt", "P7\r\n"}, {"P7.txt", "1\r\n"}} << true;
    QTest::newRow("eliminar, No") << QByteArray("A\r\nP7\r\n") << Ficheros{{"P7.txt", "1\r\n"}}
                                  << false << "P7" << QList<bool>{false} << QStringList{}
                                  << Ficheros{{"Piezas.txt", "A\r\nP7\r\n"}, {"P7.txt", "1\r\n"}}
                                  << false;
    // The stale entry goes in spite of the warning, and B, which had no line ending, has one in
    // the list written back.
    QTest::newRow("eliminar listado sin fichero")
        << QByteArray("A\r\nP7\r\nB") << Ficheros{} << false << "P7" << QList<bool>{true}
        << QStringList{Mensajes::FicheroNoExiste()} << Ficheros{{"Piezas.txt", "A\r\nB\r\n"}}
        << true;
    // The companion goes with the name it belongs to, even when the exercise has gone.
    QTest::newRow("eliminar listado sin fichero, con ficha")
        << QByteArray("A\r\nP7\r\n") << Ficheros{{"P7.pieza", "F\r\n"}} << false << "P7"
        << QList<bool>{true} << QStringList{Mensajes::FicheroNoExiste()}
        << Ficheros{{"Piezas.txt", "A\r\n"}} << true;
    // A name neither listed nor there changes nothing, not even a companion left behind.
    QTest::newRow("eliminar escrito sin fichero, con ficha")
        << QByteArray("A\r\n") << Ficheros{{"Z.pieza", "F\r\n"}} << false << "Z"
        << QList<bool>{true} << QStringList{Mensajes::FicheroNoExiste()}
        << Ficheros{{"Piezas.txt", "A\r\n"}, {"Z.pieza", "F\r\n"}} << false;
    QTest::newRow("eliminar escrito sin fichero")
        << QByteArray("A\r\n") << Ficheros{} << false << "Z" << QList<bool>{true}
        << QStringList{Mensajes::FicheroNoExiste()} << Ficheros{{"Piezas.txt", "A\r\n"}} << false;
    // Without a list the exercise can still be deleted, and an empty Piezas.txt is left where
    // there was none.
    QTest::newRow("eliminar sin catalogo")
        << QByteArray() << Ficheros{{"Suelto.txt", "1\r\n"}} << false << "Suelto"
        << QList<bool>{true} << QStringList{} << Ficheros{{"Piezas.txt", ""}} << true;
    QTest::newRow("eliminar acentos")
        << QByteArray("Cu\xF1"
                      "a\r\nA\r\n")
        << Ficheros{{u"Cuña.txt"_qs, "1\r\n"}} << false << u"Cuña"_qs << QList<bool>{true}
        << QStringList{} << Ficheros{{"Piezas.txt", "A\r\n"}} << true;

    // The list's own files in any case of letters, and hidden names that could never be
    // loaded again, are refused like names that leave the folder, and so are invisible ones:
    // DEL and the five C1 control characters the code page keeps for bytes 0x81, 0x8D, 0x8F,
    // 0x90 and 0x9D (their rows start with the character's number, to be told apart).
    for (const char* malo :
         {"../fuera", "a/b", "a\\b", ".", "..", "a:b", "dos\nlineas", "Piezas", "piezas",
          "PiezasCopia", "PIEZASCOPIA", ".oculto", "U+0081 \xC2\x81", "U+008D \xC2\x8D",
          "U+008F \xC2\x8F", "U+0090 \xC2\x90", "U+009D \xC2\x9D", "U+007F \x7F"})
        QTest::addRow("guardar nombre rechazado %s", malo)
            << QByteArray("A\r\n") << Ficheros{} << true << QString::fromUtf8(malo)
            << QList<bool>{true} << QStringList{Mensajes::NombreNoValido()}
            << Ficheros{{"Piezas.txt", "A\r\n"}} << false;
    // This letter has no byte in code page 1252, the encoding of the list, so the name could not
    // be stored there.
    QTest::newRow("guardar nombre fuera del 1252")
        << QByteArray("A\r\n") << Ficheros{} << true << u"ĉ"_qs << QList<bool>{}
        << QStringList{Mensajes::NombreNoValido()} << Ficheros{{"Piezas.txt", "A\r\n"}} << false;
    QTest::newRow("eliminar nombre rechazado")
        << QByteArray("A\r\n") << Ficheros{} << false << "../fuera" << QList<bool>{true}
        << QStringList{Mensajes::NombreNoValido()} << Ficheros{{"Piezas.txt", "A\r\n"}} << false;
}

void TstCatalogo::operaciones() {
    QFETCH(QByteArray, piezas);
    QFETCH(Ficheros, ejercicios);
    QFETCH(bool, guardar);
    QFETCH(QString, nombre);
    QFETCH(QList<bool>, respuestas);
    QFETCH(QStringList, mensajes);
    QFETCH(Ficheros, despues);
    QFETCH(bool, limpia);

    // Files outside the exercise folder that a stray name could reach.
    Poner(dir_->path() + "/fuera.txt", "fuera\r\n");
    // A folder in the place of an exercise. The row that saves hueco runs into it; in the others
    // it must simply survive.
    QVERIFY(QDir(Carpeta()).mkdir("hueco.txt"));
    Preparar(piezas, ejercicios);
    // Queued before the operation starts, because it runs its dialogs to the end before it
    // returns.
    for (const bool r : respuestas)
        dialogos_.respuestas.enqueue(r);
    if (guardar) {
        // Saving asks for the name in a dialog, while deleting takes it from the text of the combo
        // box.
        dialogos_.entradas.enqueue(nombre);
        ops_->GuardarEjercicio();
    } else {
        cbo_->setEditText(nombre);
        ops_->EliminarEjercicio();
    }

    QCOMPARE(dialogos_.Mensajes(), mensajes);
    for (const auto& v : dialogos_.vistos)
        QCOMPARE(v.titulo, QStringLiteral("VISTAS"));
    Ficheros esperado = despues;
    esperado.insert("fuera.txt", "fuera\r\n");
    Ficheros real = Contenido(dir_->path());
    Ficheros enCarpeta;
    for (auto it = real.begin(); it != real.end(); ++it)
        enCarpeta.insert(it.key().startsWith("isometrico/") ? it.key().mid(11) : it.key(),
                         it.value());
    QCOMPARE(enCarpeta, esperado);
    QVERIFY(QFileInfo(Carpeta() + "hueco.txt").isDir());
    // After a change the list is read again and the window cleared; otherwise nothing moves.
    QCOMPARE(ventana_.cambios, limpia ? 1 : 0);
    if (limpia)
        QCOMPARE(cbo_->currentText(), QString());
    QStringList lista;
    for (int i = 0; i < cbo_->count(); ++i)
        lista.append(cbo_->itemText(i));
    const QByteArray catalogo = esperado.value("Piezas.txt");
    // Also checked when nothing changed: the names loaded by Preparar must still agree with the
    // file, in the same order and with the same repeats.
    QCOMPARE(lista, TextoFichero::PartirLineas(TextoFichero::Decodificar(catalogo)));
}

void TstCatalogo::avisaSinNombre() {
    // A second object on the same combo box, with another title and with the warning for a missing
    // name turned on. There is no list in the folder, so the combo box stays empty and there is no
    // name to work with.
    OperacionesCatalogo dibujo(*catalogo_, *cbo_, dialogos_, ventana_, QStringLiteral("DIBUJAR"),
                               true);
    dibujo.CargarLista();
    QVERIFY(!dibujo.EjercicioElegido());
    dialogos_.respuestas.enqueue(true);
    dibujo.EliminarEjercicio();
    // One warning from asking for the chosen exercise and one from the delete, which stops there
    // although a Yes was queued.
    QCOMPARE(dialogos_.Mensajes(),
             QStringList({Mensajes::NingunFichero(), Mensajes::NingunFichero()}));
    QCOMPARE(dialogos_.vistos.first().titulo, QStringLiteral("DIBUJAR"));
    QCOMPARE(dialogos_.vistos.size(), 2);
    QCOMPARE(ventana_.cambios, 0);
}

// QTEST_MAIN creates the application object that a widget such as QComboBox needs. The class is
// declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TstCatalogo)
#include "tst_catalogo.moc"
