#include "models/cubes/Vista3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// An azimuth in [-180, 180).
double Normal(double acimut) {
    while (acimut >= 180)
        acimut -= 360;
    while (acimut < -180)
        acimut += 360;
    return acimut;
}

using Punto3 = Vista3D::Punto3;

Punto3 operator+(const Punto3& a, const Punto3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Punto3 operator-(const Punto3& a, const Punto3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Punto3 operator*(double k, const Punto3& a) {
    return {k * a.x, k * a.y, k * a.z};
}
double Escalar(const Punto3& a, const Punto3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Punto3 Vectorial(const Punto3& a, const Punto3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Radianes(double grados) {
    return grados * std::numbers::pi / 180;
}

constexpr int Lado = Bloque::Lado;
constexpr int Dimensiones = 3; // x, y and z
constexpr Punto3 Centro{Lado / 2.0, Lado / 2.0, Lado / 2.0};
constexpr double Margen = 1e-9; // below this, lengths and depths in cube units are equal
// The smallest part of an edge worth a line, as a fraction of its run.
constexpr double Minimo = 1e-6;
// A line of sight whose part along an axis is below this is square to it: a ray along a face
// across that axis stays on it, within Margen, for the whole block.
constexpr double Rasante = 1e-6;
// Seen within this angle of square to a side, the side is neither seen nor turned away.
constexpr double Cuadrado = 5;

// The light comes over the viewer's right shoulder and turns with the viewer, so the faces of
// the three orientations seen read apart at any position: mostly from the viewer, some from
// above, a little from the right.
constexpr double LuzDerecha = 0.4, LuzArriba = 0.55, LuzHacia = 0.73;
constexpr double Ambiente = 0.45; // the light of a face turned away from it

int Signo(double v) {
    return (v > 0) - (v < 0);
}

} // namespace

const double Vista3D::ElevacionInicial =
    std::atan(1 / std::numbers::sqrt2) * 180 / std::numbers::pi;

namespace {

using Celda = std::array<int, Dimensiones>;

bool Lleno(const Bloque& bloque, const Celda& c) {
    return bloque.Lleno(c[0], c[1], c[2]);
}

Punto3 Punto(const Celda& c) {
    return {double(c[0]), double(c[1]), double(c[2])};
}

// Calls `cada` with every full cell of the block.
template <typename Cada> void CadaCubo(const Bloque& bloque, Cada cada) {
    for (int x = 0; x < Lado; ++x)
        for (int y = 0; y < Lado; ++y)
            for (int z = 0; z < Lado; ++z)
                if (Lleno(bloque, {x, y, z}))
                    cada(Celda{x, y, z});
}

} // namespace

Vista3D::Vista3D(const Bloque& bloque)
    : cajas_(CajasDe(bloque)), superficies_(SuperficiesDe(bloque)), aristas_(AristasDe(bloque)) {}

QList<Vista3D::Caja> Vista3D::CajasDe(const Bloque& bloque) {
    QList<Caja> cajas;
    // The boxes that start at a cube and reach one cell further along the axes of the mask,
    // where every cell of them is full.
    CadaCubo(bloque, [&](const Celda& cubo) {
        for (int mascara = 0; mascara < 8; ++mascara) {
            Caja caja{cubo, {cubo[0] + 1, cubo[1] + 1, cubo[2] + 1}, mascara};
            for (int eje = 0; eje < Dimensiones; ++eje)
                caja.hasta[eje] += (mascara >> eje) & 1;
            bool llena = true;
            for (int i = caja.desde[0]; i < caja.hasta[0]; ++i)
                for (int j = caja.desde[1]; j < caja.hasta[1]; ++j)
                    for (int k = caja.desde[2]; k < caja.hasta[2]; ++k)
                        llena = llena && Lleno(bloque, {i, j, k});
            if (llena)
                cajas.append(caja);
        }
    });
    return cajas;
}

QList<Vista3D::Superficie> Vista3D::SuperficiesDe(const Bloque& bloque) {
    QList<Superficie> superficies;
    // A face for each side of a cube that no cube covers, its corners in turn round it.
    constexpr std::array<std::pair<int, int>, 4> Vuelta = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    CadaCubo(bloque, [&](const Celda& cubo) {
        for (int eje = 0; eje < Dimensiones; ++eje)
            for (int signo : {-1, 1}) {
                Celda vecino = cubo;
                vecino[eje] += signo;
                if (Lleno(bloque, vecino))
                    continue;
                const int b = (eje + 1) % Dimensiones, c = (eje + 2) % Dimensiones;
                Celda esquina = cubo;
                esquina[eje] += signo > 0;
                Celda normal{};
                normal[eje] = signo;
                Superficie cara{{}, Punto(normal), cubo};
                for (int i = 0; i < 4; ++i) {
                    Celda v = esquina;
                    v[b] += Vuelta[i].first;
                    v[c] += Vuelta[i].second;
                    cara.vertices[i] = Punto(v);
                }
                superficies.append(cara);
            }
    });
    return superficies;
}

QList<Vista3D::Tramo> Vista3D::AristasDe(const Bloque& bloque) {
    QList<Tramo> aristas;
    // A unit line of the grid is an edge of the solid when one or three of the four cells
    // around it are full, or two across a diagonal; two side by side make a flat surface.
    const auto esArista = [&bloque](int eje, int j, int k, int t) {
        const int b = (eje + 1) % Dimensiones, c = (eje + 2) % Dimensiones;
        std::array<bool, 4> llenos{};
        for (int i = 0; i < 4; ++i) {
            Celda celda{};
            celda[eje] = t;
            celda[b] = j - 1 + i % 2;
            celda[c] = k - 1 + i / 2;
            llenos[i] = Lleno(bloque, celda);
        }
        const int n = llenos[0] + llenos[1] + llenos[2] + llenos[3];
        return n == 1 || n == 3 || (n == 2 && llenos[0] == llenos[3]);
    };
    // Edges that follow on along one line make one run.
    for (int eje = 0; eje < Dimensiones; ++eje) {
        const int b = (eje + 1) % Dimensiones, c = (eje + 2) % Dimensiones;
        for (int j = 0; j <= Lado; ++j)
            for (int k = 0; k <= Lado; ++k)
                for (int t = 0; t < Lado; ++t) {
                    if (!esArista(eje, j, k, t))
                        continue;
                    int fin = t + 1;
                    while (fin < Lado && esArista(eje, j, k, fin))
                        ++fin;
                    Celda desde{}, hasta{};
                    desde[b] = hasta[b] = j;
                    desde[c] = hasta[c] = k;
                    desde[eje] = t;
                    hasta[eje] = fin;
                    aristas.append({Punto(desde), Punto(hasta)});
                    t = fin;
                }
    }
    return aristas;
}

void Vista3D::Girar(double grados) {
    acimut_ = Normal(acimut_ - grados);
}

Vista3D::Orientacion Vista3D::De(Posicion posicion) {
    switch (posicion) {
    case Posicion::Perspectiva:
        return {AcimutInicial, ElevacionInicial};
    case Posicion::Alzado:
        return {0, 0};
    case Posicion::Planta:
        return {0, 90};
    case Posicion::Perfil:
        return {-90, 0};
    }
    return {AcimutInicial, ElevacionInicial};
}

void Vista3D::Orientar(Orientacion orientacion) {
    acimut_ = Normal(orientacion.acimut);
    elevacion_ = std::clamp(orientacion.elevacion, -90.0, 90.0);
}

Vista3D::Orientacion Vista3D::Entre(Orientacion desde, Orientacion hasta, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const double giro = Normal(hasta.acimut - desde.acimut);
    return {Normal(desde.acimut + giro * t),
            desde.elevacion + (hasta.elevacion - desde.elevacion) * t};
}

void Vista3D::Inclinar(double grados) {
    elevacion_ = std::clamp(elevacion_ - grados, -90.0, 90.0);
}

void Vista3D::Acercar(int pasos) {
    nivel_ = std::clamp(nivel_ + pasos, NivelMinimo, NivelMaximo);
}

void Vista3D::PosicionInicial() {
    acimut_ = AcimutInicial;
    elevacion_ = ElevacionInicial;
    nivel_ = 0;
}

bool Vista3D::EnPosicionInicial() const {
    return acimut_ == AcimutInicial && elevacion_ == ElevacionInicial && nivel_ == 0;
}

double Vista3D::Escala() const {
    return std::pow(Factor, nivel_);
}

Vista3D::Ejes Vista3D::EjesVista() const {
    const double a = Radianes(acimut_), e = Radianes(elevacion_);
    const Punto3 hacia{std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)};
    const Punto3 derecha{-std::sin(a), std::cos(a), 0};
    return {derecha, Vectorial(hacia, derecha), hacia};
}

Vista3D::Punto3 Vista3D::HaciaElObservador() const {
    return EjesVista().hacia;
}

QPointF Vista3D::Proyectar(const Punto3& punto) const {
    const Ejes ejes = EjesVista();
    const Punto3 d = punto - Centro;
    return QPointF(Escalar(d, ejes.derecha), -Escalar(d, ejes.arriba)) * Escala();
}

Vista3D::Lados Vista3D::Vista() const {
    const Punto3 hacia = HaciaElObservador();
    const double umbral = std::sin(Radianes(Cuadrado));
    const auto lado = [umbral](double v) { return v > umbral ? 1 : v < -umbral ? -1 : 0; };
    return {lado(hacia.x), lado(-hacia.y), lado(hacia.z)};
}

// A cube can hide only cubes that lie behind it along every axis the view is not square to,
// so painting the cubes by the sum of their places counted towards the viewer paints each
// face after every face it covers; faces of one cube facing the viewer never overlap.
QList<Vista3D::Superficie> Vista3D::Visibles(const Ejes& ejes) const {
    QList<Superficie> visibles;
    for (const Superficie& s : superficies_)
        if (Escalar(s.normal, ejes.hacia) > Margen)
            visibles.append(s);
    const std::array<int, Dimensiones> hacia{Signo(ejes.hacia.x), Signo(ejes.hacia.y),
                                             Signo(ejes.hacia.z)};
    const auto orden = [&hacia](const Superficie& s) {
        return hacia[0] * s.cubo[0] + hacia[1] * s.cubo[1] + hacia[2] * s.cubo[2];
    };
    std::stable_sort(
        visibles.begin(), visibles.end(),
        [&orden](const Superficie& a, const Superficie& b) { return orden(a) < orden(b); });
    return visibles;
}

QList<Vista3D::Cara> Vista3D::Caras() const {
    const Ejes ejes = EjesVista();
    const double norma = std::hypot(LuzDerecha, LuzArriba, LuzHacia);
    const Punto3 luz =
        (1 / norma) * (LuzDerecha * ejes.derecha + LuzArriba * ejes.arriba + LuzHacia * ejes.hacia);
    QList<Cara> caras;
    for (const Superficie& s : Visibles(ejes)) {
        Cara cara{s.vertices,
                  {},
                  s.normal,
                  Ambiente + (1 - Ambiente) * std::max(0.0, Escalar(s.normal, luz))};
        for (int i = 0; i < 4; ++i)
            cara.esquinas[i] = Proyectar(s.vertices[i]);
        caras.append(cara);
    }
    return caras;
}

// A point of the line is hidden behind the solid when the ray from it towards the viewer runs
// through the solid's inside, that is through a box's: some t > 0 with the point at s plus t
// along the line of sight strictly within the box on every axis. A ray seen square to a side
// may run along the face between two cubes, inside the solid but inside neither cube. Each
// condition reads a + b s + c t > 0; taking t out pairs every lower bound on t with every upper
// bound, which leaves bounds on s alone.
QList<std::pair<double, double>> Vista3D::Ocultos(const Tramo& tramo, const Ejes& ejes) const {
    struct Condicion {
        double a, b, c;
    };
    const std::array<double, Dimensiones> desde{tramo.desde.x, tramo.desde.y, tramo.desde.z};
    const std::array<double, Dimensiones> largo{tramo.hasta.x - tramo.desde.x,
                                                tramo.hasta.y - tramo.desde.y,
                                                tramo.hasta.z - tramo.desde.z};
    const std::array<double, Dimensiones> hacia{ejes.hacia.x, ejes.hacia.y, ejes.hacia.z};
    // Only a ray square to an axis can run along a face across it, for longer than a point:
    // the boxes that reach across faces are needed along those axes alone.
    int cuadrados = 0;
    for (int i = 0; i < Dimensiones; ++i)
        if (std::abs(hacia[i]) < Rasante)
            cuadrados |= 1 << i;
    QList<std::pair<double, double>> ocultos;
    for (const Caja& caja : cajas_) {
        if ((caja.ejes & ~cuadrados) != 0)
            continue;
        std::array<Condicion, 7> condiciones{{{-Margen, 0, 1}}};
        for (int i = 0; i < Dimensiones; ++i) {
            condiciones[1 + 2 * i] = {desde[i] - caja.desde[i] - Margen, largo[i], hacia[i]};
            condiciones[2 + 2 * i] = {caja.hasta[i] - Margen - desde[i], -largo[i], -hacia[i]};
        }
        // Each bound a + b s > 0 on s narrows the part hidden behind this box.
        double inicio = 0, fin = 1;
        const auto acotar = [&inicio, &fin](double a, double b) {
            if (std::abs(b) <= Margen * Margen)
                fin = a > 0 ? fin : -1;
            else if (b > 0)
                inicio = std::max(inicio, -a / b);
            else
                fin = std::min(fin, -a / b);
        };
        for (const Condicion& bajo : condiciones) {
            if (std::abs(bajo.c) <= Margen)
                acotar(bajo.a, bajo.b);
            if (bajo.c <= Margen)
                continue;
            for (const Condicion& alto : condiciones)
                if (alto.c < -Margen)
                    acotar(alto.a * bajo.c - bajo.a * alto.c, alto.b * bajo.c - bajo.b * alto.c);
        }
        if (fin - inicio > Margen)
            ocultos.append({inicio, fin});
    }
    std::sort(ocultos.begin(), ocultos.end());
    QList<std::pair<double, double>> unidos;
    for (const auto& parte : ocultos)
        if (!unidos.isEmpty() && parte.first <= unidos.last().second + Minimo)
            unidos.last().second = std::max(unidos.last().second, parte.second);
        else
            unidos.append(parte);
    return unidos;
}

QList<Vista3D::Arista> Vista3D::Aristas() const {
    const Ejes ejes = EjesVista();
    QList<Arista> aristas;
    for (const Tramo& tramo : aristas_) {
        const auto anadir = [&](double desde, double hasta, bool oculta) {
            if (hasta - desde < Minimo)
                return;
            const Punto3 largo = tramo.hasta - tramo.desde;
            const Punto3 a = tramo.desde + desde * largo, b = tramo.desde + hasta * largo;
            const QPointF inicio = Proyectar(a), fin = Proyectar(b);
            // A line seen end on is no line in the picture.
            if (std::hypot(fin.x() - inicio.x(), fin.y() - inicio.y()) > Minimo)
                aristas.append({a, b, inicio, fin, oculta});
        };
        double visto = 0;
        for (const auto& [desde, hasta] : Ocultos(tramo, ejes)) {
            anadir(visto, desde, false);
            anadir(desde, hasta, true);
            visto = hasta;
        }
        anadir(visto, 1, false);
    }
    return aristas;
}

Vista3D::Marca Vista3D::MarcaFrente() const {
    // As the exercise draws it: the tip a little in front of the middle of the front face's
    // lower edge, the shaft along x, the letter beside the shaft's middle on the left.
    constexpr double Hueco = 0.3, Largo = 1.1, LargoCabeza = 0.25, AnchoCabeza = 0.1;
    constexpr double Aparte = 0.4;
    const Punto3 punta{Lado + Hueco, Lado / 2.0, 0};
    const Punto3 cola = punta + Punto3{Largo, 0, 0};
    const Punto3 base = punta + Punto3{LargoCabeza, 0, 0};
    return {Proyectar(cola),
            Proyectar(punta),
            {Proyectar(punta), Proyectar(base + Punto3{0, AnchoCabeza, 0}),
             Proyectar(base - Punto3{0, AnchoCabeza, 0})},
            Proyectar(punta + Punto3{Largo / 2, -Aparte, 0}),
            HaciaElObservador().z < 0};
}
