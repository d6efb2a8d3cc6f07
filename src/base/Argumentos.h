#pragma once

#include "base/Resultado.h"

#include <QString>
#include <QStringList>
#include <optional>

// The program's command line, whose first argument is the program itself:
//   --datos CARPETA   the folder that holds the exercise folders
//   --idioma CODIGO   the language of this session, one of Idioma::Codigos
//   --help            what the program accepts
//   --version         the program's version
// A value may also follow its option after "=" ("--idioma=ca"); a later option overrides an
// earlier one.
namespace Argumentos {

struct Opciones {
    std::optional<QString> datos;
    std::optional<QString> idioma;
    bool ayuda = false;
    bool version = false;
    bool operator==(const Opciones&) const = default;
};

// NoValido at the argument (from 1) that is no option of the program, lacks its value or names
// no language of the program.
Resultado<Opciones> Leer(const QStringList& argumentos);

} // namespace Argumentos
