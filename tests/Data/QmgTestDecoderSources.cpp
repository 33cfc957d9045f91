// The QMG test decoder of tests/Qmg, built into this program too, so that the conversion tests
// read back the files they make with a decoder written apart from the encoder.

#include "Qmg/QmgTestAnimation.cpp"
#include "Qmg/QmgTestBlockStage.cpp"
#include "Qmg/QmgTestCodeBooks.cpp"
#include "Qmg/QmgTestDecoder.cpp"
#include "Qmg/QmgTestFrameStage.cpp"
#include "Qmg/QmgTestLzStage.cpp"
#include "Qmg/QmgTestPixels.cpp"
#include "Qmg/QmgTestRunStage.cpp"
