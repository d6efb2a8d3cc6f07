#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

// The files of a folder by name, with their bytes, so a test can see that nothing else changed.
using Ficheros = QMap<QString, QByteArray>;

// Every file of the folder, hidden ones too, read through links; none when the folder is
// missing. A link to a device is not read, as reading /dev/zero would never end.
inline Ficheros Contenido(const QString& carpeta) {
    Ficheros todo;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        QFile f(it.next());
        if (it.fileInfo().isFile() && f.open(QIODevice::ReadOnly))
            todo.insert(QFileInfo(f).fileName(), f.readAll());
    }
    return todo;
}

// Writes the bytes into a file a test lays out, whole.
inline void Poner(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}
