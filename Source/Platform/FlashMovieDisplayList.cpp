#include "Platform/FlashMovieDisplayList.h"

#include <algorithm>

namespace {

void Apply(FlashDisplayList& list, const FlashPlaceOp& op, int frame)
{
    if (op.bRemove) {
        list.erase(op.nDepth);
        return;
    }
    const auto existing = list.find(op.nDepth);
    const bool modify = op.bMove && existing != list.end();
    if (!modify && !op.character)
        return;
    // A move keeps what it does not set; a new placement starts from the defaults.
    FlashPlaced placed = modify ? existing->second : FlashPlaced {};
    if (op.character) {
        placed.nCharacter = *op.character;
        placed.nBornFrame = frame;
    }
    if (op.matrix)
        placed.matrix = *op.matrix;
    if (op.colour)
        placed.colour = *op.colour;
    if (op.ratio)
        placed.nRatio = *op.ratio;
    if (op.clipDepth)
        placed.nClipDepth = *op.clipDepth;
    list[op.nDepth] = placed;
}

} // namespace

FlashDisplayList FlashDisplayListAt(const FlashTimeline& timeline, int frame)
{
    FlashDisplayList list;
    const int last = std::min(frame, static_cast<int>(timeline.frames.size()) - 1);
    for (int f = 0; f <= last; ++f) {
        for (const FlashPlaceOp& op : timeline.frames[std::size_t(f)])
            Apply(list, op, f);
    }
    return list;
}

int FlashSpriteFrame(const FlashTimeline& sprite, int bornFrame, int parentFrame)
{
    const int frames = static_cast<int>(sprite.frames.size());
    if (frames == 0)
        return 0;
    const int age = std::max(0, parentFrame - bornFrame);
    return age % frames;
}
