#pragma once

#include "base/Resultado.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>

// The `Estado` of a free slot, and every other field of it.
inline constexpr qint16 Libre = -1;

// A fixed number of slots numbered from 1, as the boards keep their elements. A default-made
// element is a free slot, -1 in every field; a slot is in use exactly when its element's
// `Estado` is not Libre. A new element takes the lowest free slot and freeing a slot leaves the
// others where they are, so slot order stays the order of drawing and of the files. A slot
// number outside 1 to Capacidad is the caller's bug: it throws std::out_of_range.
template <typename Elemento, int N> class Ranuras {
public:
    static constexpr int Capacidad = N;

    // Slot numbers in order: every one, or only those in use.
    class Lista {
    public:
        class Iterador {
        public:
            Iterador(const Ranuras* usadas, int slot) : usadas_(usadas), slot_(Saltar(slot)) {}
            int operator*() const { return slot_; }
            Iterador& operator++() {
                slot_ = Saltar(slot_ + 1);
                return *this;
            }
            bool operator==(const Iterador& otro) const { return slot_ == otro.slot_; }

        private:
            int Saltar(int slot) const {
                while (usadas_ && slot <= Capacidad && !usadas_->Ocupado(slot))
                    ++slot;
                return slot;
            }
            const Ranuras* usadas_;
            int slot_;
        };

        explicit constexpr Lista(const Ranuras* usadas) : usadas_(usadas) {}
        Iterador begin() const { return {usadas_, 1}; }
        Iterador end() const { return {nullptr, Capacidad + 1}; }

    private:
        // None for every slot.
        const Ranuras* usadas_;
    };

    // Every slot number, 1 to Capacidad.
    static constexpr Lista Todas() { return Lista(nullptr); }
    // The slot numbers in use. Freeing the slot at hand while going through them is safe.
    Lista Usadas() const { return Lista(this); }

    const Elemento& operator()(int slot) const { return slots_.at(Indice(slot)); }
    bool Ocupado(int slot) const { return (*this)(slot).Estado != Libre; }
    int Usados() const {
        return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                              [](const Elemento& e) { return e.Estado != Libre; }));
    }

    // The lowest free slot; none when every slot is in use.
    std::optional<int> PrimeroLibre() const {
        for (int slot : Todas())
            if (!Ocupado(slot))
                return slot;
        return std::nullopt;
    }
    // The lowest slot in use whose element meets `condicion`, if any.
    template <typename Condicion> std::optional<int> Buscar(Condicion condicion) const {
        for (int slot : Usadas())
            if (condicion((*this)(slot)))
                return slot;
        return std::nullopt;
    }

    // The slot that took it; SinSitio when every slot is in use and nothing was stored.
    Resultado<int> Anadir(const Elemento& elemento) {
        const std::optional<int> slot = PrimeroLibre();
        if (!slot)
            return Fallo::SinSitio;
        Fijar(*slot, elemento);
        return *slot;
    }
    // A record marked free is kept as a free slot, -1 in every field, whatever else it held.
    void Fijar(int slot, const Elemento& elemento) {
        slots_.at(Indice(slot)) = elemento.Estado == Libre ? Elemento{} : elemento;
    }
    void Liberar(int slot) { Fijar(slot, Elemento{}); }
    void Vaciar() { slots_.fill(Elemento{}); }

    bool operator==(const Ranuras&) const = default;

private:
    static std::size_t Indice(int slot) {
        if (slot < 1 || slot > Capacidad)
            throw std::out_of_range("slot outside the store");
        return static_cast<std::size_t>(slot - 1);
    }

    std::array<Elemento, Capacidad> slots_{};
};
