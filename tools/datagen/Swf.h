#pragma once

// A small uncompressed ("FWS") Flash movie: the header with the stage size in twips, the frame rate
// and the frame count, a background colour and one shown frame after another. The program's Flash
// stand-in reads the header and steps the frames; nothing else is needed of the movies we ship.

#include <QColor>

#include <string>

std::string SwfMovie(int width, int height, int framesPerSecond, int frames, const QColor& background);
