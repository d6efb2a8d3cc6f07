#pragma once

#include <cassert>
#include <utility>
#include <variant>

// Why an operation did not happen. The models answer every operation that can fail with a
// Resultado carrying one of these; only the windows turn a reason into the message a user reads.
// A question (is this name valid, is this place free, did the click change anything) is
// answered with a plain bool, a value that may be absent (the group of a point outside every
// group) with std::optional, and a call outside a model's range is the caller's bug, not a
// failure: it throws std::out_of_range.
enum class Fallo {
    NoExiste,       // the file is not there
    NoLegible,      // it cannot be opened or read, is no regular file or is larger than ours
    NoValido,       // it was read but is not in its format, or a typed value is no number
    NoEscrito,      // a file could not be written, replaced or removed; it stands as it stood
    Cerrojo,        // the folder's lock could not be had; nothing was touched
    NombreNoValido, // the name would not stay a plain file of the folder
    SinSitio,       // a fixed store has no free slot left, or what is asked would not fit it
    Vacio,          // there is nothing to work on
    Deshecho,       // a later step failed and the earlier ones were taken back: nothing changed
    AMedias,        // a later step failed and an earlier one could not be taken back: it stands
    Cambiado,       // what the change was worked out from changed on disk since: nothing touched
};

// The value of an operation, or why there is none; for a reader that refused a file, also the
// line (from 1) where the file stopped being in its format, 0 when no line is to blame.
template <class T = void> class [[nodiscard]] Resultado {
public:
    Resultado(T valor) : estado_(std::move(valor)) {}
    Resultado(Fallo fallo, int linea = 0) : estado_(Motivo{fallo, linea}) {}

    bool has_value() const { return std::holds_alternative<T>(estado_); }
    explicit operator bool() const { return has_value(); }

    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    T&& operator*() && { return std::move(value()); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }
    const T& value() const& { return std::get<T>(estado_); }
    T& value() & { return std::get<T>(estado_); }
    T value_or(T otro) const& { return has_value() ? value() : std::move(otro); }

    // Only of a Resultado without value.
    Fallo fallo() const { return std::get<Motivo>(estado_).fallo; }
    int linea() const { return std::get<Motivo>(estado_).linea; }

    friend bool operator==(const Resultado& r, const T& valor) {
        return r.has_value() && r.value() == valor;
    }
    friend bool operator==(const Resultado&, const Resultado&) = default;

private:
    struct Motivo {
        Fallo fallo;
        int linea;
        friend bool operator==(const Motivo&, const Motivo&) = default;
    };
    std::variant<T, Motivo> estado_;
};

// An operation that gives nothing back but its success: `return {};` when it is done.
template <> class [[nodiscard]] Resultado<void> {
public:
    Resultado() = default;
    Resultado(Fallo fallo, int linea = 0) : hecho_(false), fallo_(fallo), linea_(linea) {}

    bool has_value() const { return hecho_; }
    explicit operator bool() const { return hecho_; }

    Fallo fallo() const {
        assert(!hecho_);
        return fallo_;
    }
    int linea() const { return linea_; }

    friend bool operator==(const Resultado&, const Resultado&) = default;

private:
    bool hecho_ = true;
    Fallo fallo_ = Fallo::NoValido;
    int linea_ = 0;
};
