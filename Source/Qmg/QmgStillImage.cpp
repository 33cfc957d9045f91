#include "Qmg/QmgStillImage.h"

#include "Qmg/QmgBlockCoder.h"
#include "Qmg/QmgContext.h"
#include "Qmg/QmgPixelPreparation.h"
#include "Qmg/QmgRunCoder.h"

namespace {

struct AutoLevelRow {
    double ratioBelow;
    int level;
};

// clang-format off
constexpr AutoLevelRow kAutoLevels[] = {
    {4.7, 20}, {5.2, 19}, {5.7, 18}, {6.2, 17}, {7.5, 16},
};
// clang-format on

// The run/LZ coding of a lossy image reads the prepared pixels, which no level changes, so the
// automatic level's second coding takes the first one's.
bool LossyRuns(QmgEncodeContext* c)
{
    if (!c->lossyRunsDone) {
        if (!QmgCodeRuns(c, &c->lossyRuns, &c->lossyRunsRaw))
            return false;
        c->lossyRunsDone = true;
        c->lossyColorLz = c->colorLz;
        c->lossyAlphaLz = c->alphaLz;
    }
    c->colorLz = c->lossyColorLz;
    c->alphaLz = c->lossyAlphaLz;
    return true;
}

bool Coded(QmgEncodeContext* c, std::vector<std::uint8_t>* image)
{
    const std::size_t bytes = c->Pixels() * std::size_t(c->bytesPerPixel);
    c->chosenRaw = false;
    if (c->mode != 0) {
        c->chosenCoder = 1;
        if (bytes < kQmgTinyImageBytes) {
            const std::vector<std::uint8_t>& plane = c->hasAlpha ? c->decodedPixels : c->decodedColor;
            image->assign(std::size_t(c->headerLength), 0);
            image->insert(image->end(), plane.begin(), plane.end());
            c->chosenRaw = true;
            return true;
        }
        return QmgCodeRuns(c, image, &c->chosenRaw);
    }
    c->chosenCoder = 0;
    if (!QmgCodeBlocks(c, image, &c->chosenRaw))
        return false;
    if (bytes < kQmgTinyImageBytes)
        return true;
    if (!LossyRuns(c))
        return false;
    if (image->size() + kQmgBlockCoderMargin < c->lossyRuns.size())
        return true;
    *image = c->lossyRuns;
    c->chosenRaw = c->lossyRunsRaw;
    c->chosenCoder = 1;
    return true;
}

} // namespace

bool QmgCodeImage(QmgEncodeContext* c, std::vector<std::uint8_t>* image)
{
    QmgPreparePlanes(c);
    return Coded(c, image) || QmgFail(QMG_ERR_ENCODE_FAILED);
}

bool QmgAutoLevel(QmgEncodeContext* c, std::vector<std::uint8_t>* image)
{
    if (c->mode != 0 || !c->autoLevel || c->chosenRaw)
        return true;
    const double ratio = double(c->bytesPerPixel) * c->height * c->codedWidth / double(image->size());
    for (const AutoLevelRow& row : kAutoLevels) {
        if (ratio < row.ratioBelow) {
            c->level = row.level;
            QmgLoadLevel(c);
            return QmgCodeImage(c, image);
        }
    }
    return true;
}
