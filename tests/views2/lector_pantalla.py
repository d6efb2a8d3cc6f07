"""What a screen reader hears of the views grids, through its own channel: AT-SPI over a
private D-Bus session, from the program lector_rejilla on a virtual screen. Run under
dbus-run-session with the program's path as the argument."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

programa = sys.argv[1]
oidos = []  # (event, role, name) as they arrive


def oir(suceso):
    if suceso.type.startswith("object:state-changed:focused") and suceso.detail1 != 1:
        return
    leido = (suceso.source.description if suceso.type.endswith("accessible-description")
             else suceso.source.name)
    oidos.append((suceso.type, suceso.source.getRoleName(), leido))


for tipo in ("object:state-changed:focused", "object:property-change:accessible-name",
             "object:property-change:accessible-description"):
    pyatspi.Registry.registerEventListener(oir, tipo)

# A virtual screen of its own, on the first free display.
lectura, escritura = os.pipe()
pantalla = subprocess.Popen(
    ["Xvfb", "-displayfd", str(escritura), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
    pass_fds=(escritura,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(escritura)
with os.fdopen(lectura) as numero:
    display = ":" + numero.readline().strip()
entorno = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
entorno.pop("QT_QPA_PLATFORMTHEME", None)
aplicacion = subprocess.Popen([programa], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              env=entorno, text=True)

fallos = []
aciertos = 0


def orden(texto):
    """Sends one line, waits for its answer and for what the screen reader hears of it."""
    oidos.clear()
    aplicacion.stdin.write(texto + "\n")
    aplicacion.stdin.flush()
    if aplicacion.stdout.readline().strip() != "hecho":
        raise SystemExit("lector_rejilla did not answer " + texto)
    contexto = GLib.MainContext.default()
    fin = time.time() + 1.5
    while time.time() < fin:
        contexto.iteration(False)
        time.sleep(0.01)
    return list(oidos)


def comprobar(que, texto, cumple):
    global aciertos
    oido = orden(texto)
    if any(cumple(*o) for o in oido):
        aciertos += 1
    else:
        fallos.append("%s: after '%s' heard %s" % (que, texto, oido))


def foco(rol, principio):
    return lambda tipo, r, nombre: (tipo.startswith("object:state-changed:focused") and
                                    r == rol and nombre.startswith(principio))


def nombre(rol, contiene):
    return lambda tipo, r, n: (tipo == "object:property-change:accessible-name" and r == rol and
                               contiene in n)


def descripcion(contiene):
    return lambda tipo, r, d: tipo == "object:property-change:accessible-description" and contiene in d


try:
    orden("abrir vistas")
    comprobar("the grid's first place", "foco cursorSegmentos",
              foco("list item", "Alzado, Segmento 1 de 24"))
    comprobar("an arrow moves to the next place", "tecla Right",
              foco("list item", "Alzado, Segmento 2 de 24"))
    comprobar("Space draws the segment", "tecla Space",
              nombre("list item", "Alzado, Segmento 2 de 24: continua"))
    comprobar("Tab goes on to the next view", "tecla Tab", foco("list item", "Planta, Segmento 1"))
    comprobar("the list keeps its name once an exercise is chosen", "foco cboPieza",
              foco("combo box", "Lista de ejercicios"))
    orden("abrir puntos")
    comprobar("the point grid is told from the segments'", "foco cursorPuntos",
              foco("list", "Alzado, puntos"))
    comprobar("a point mark read as it is reached", "tecla Right",
              foco("list item", "Alzado, Punto 2 de 16"))
    orden("abrir construir")
    comprobar("a cell of the cube grid read with its layer", "foco Capa",
              descripcion("Fila 1, columna 1: capa 1, vacía"))
    comprobar("Space puts a cube there, read so", "tecla Space", descripcion("capa 1, con cubo"))
    comprobar("the planta reads the column's height", "foco Planta",
              descripcion("Fila 1, columna 1: altura 1"))
finally:
    aplicacion.stdin.write("fin\n")
    aplicacion.stdin.close()
    aplicacion.wait(30)
    pantalla.terminate()
    pantalla.wait(30)

if aplicacion.returncode != 0:
    fallos.append("lector_rejilla ended with status %d" % aplicacion.returncode)
for fallo in fallos:
    print("FAIL: " + fallo)
print("%d passed, %d failed" % (aciertos, len(fallos)))
sys.exit(1 if fallos else 0)
