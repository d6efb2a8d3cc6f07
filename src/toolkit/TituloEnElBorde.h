#pragma once

class QGroupBox;

// The frame's caption stands in its top edge and breaks the line there, so that controls placed
// just below the caption lie inside the frame: a line of one pixel in the palette's Mid colour,
// its corners rounded by two, seven pixels down from the top, broken seven pixels in for the
// caption and four pixels each side of it. Only the frame takes the look; its controls keep the
// application's.
void TituloEnElBorde(QGroupBox& marco);
