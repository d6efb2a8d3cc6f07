// Read by lupdate, never compiled: the texts of Qt's own dialogs that the program shows, under
// the contexts Qt looks them up in. Qt ships no Galician or Basque ones, so these come with the
// program's own translations; where Qt ships its own, these stand before them.
#include <QtGlobal>

// The buttons of the messages, the questions and the name asked for.
QT_TRANSLATE_NOOP("QPlatformTheme", "OK")
QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")
QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")
QT_TRANSLATE_NOOP("QPlatformTheme", "&No")
QT_TRANSLATE_NOOP("QPlatformTheme", "Save")

// The dialog where "Guardar PDF" asks for the file.
QT_TRANSLATE_NOOP("QFileDialog", "Save As")
QT_TRANSLATE_NOOP("QFileDialog", "Look in:")
QT_TRANSLATE_NOOP("QFileDialog", "File &name:")
QT_TRANSLATE_NOOP("QFileDialog", "Files of type:")
QT_TRANSLATE_NOOP("QFileDialog", "&Save")
QT_TRANSLATE_NOOP("QFileDialog", "Back")
QT_TRANSLATE_NOOP("QFileDialog", "Forward")
QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory")
QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder")
QT_TRANSLATE_NOOP("QFileDialog", "List View")
QT_TRANSLATE_NOOP("QFileDialog", "Detail View")
QT_TRANSLATE_NOOP("QFileDialog", "Recent Places")
QT_TRANSLATE_NOOP("QFileDialog", "My Computer")
QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?")
QT_TRANSLATE_NOOP("QFileSystemModel", "Name")
QT_TRANSLATE_NOOP("QFileSystemModel", "Size")
QT_TRANSLATE_NOOP("QFileSystemModel", "Type")
QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified")

// The menu of the text boxes (the exercise list, the scale, the time).
QT_TRANSLATE_NOOP("QLineEdit", "&Undo")
QT_TRANSLATE_NOOP("QLineEdit", "&Redo")
QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")
QT_TRANSLATE_NOOP("QLineEdit", "&Copy")
QT_TRANSLATE_NOOP("QLineEdit", "&Paste")
QT_TRANSLATE_NOOP("QLineEdit", "Delete")
QT_TRANSLATE_NOOP("QLineEdit", "Select All")
