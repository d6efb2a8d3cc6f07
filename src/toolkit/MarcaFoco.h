#pragma once

class QApplication;

// From now on, a thick outline round whichever control of the application has the keyboard
// focus (buttons, boxes, lists, text boxes, the grids), dark on a white rim so that it reads on
// a classroom projector on any background. It is drawn just outside the control, over its
// neighbours' edges, takes no mouse and moves no control.
void MostrarFoco(QApplication& aplicacion);
