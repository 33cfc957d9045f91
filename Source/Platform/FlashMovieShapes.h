#pragma once

// Shapes as the definition tags store them: style arrays and outline records read into
// FlashShapeOutline, outlines turned into fillable paths, and a morph's two outlines blended.
// Readers leave the stream failed (CFlashStream::Ok) when a record runs past its tag.

#include "Platform/FlashMovieContent.h"

class CFlashStream;

// Which tag a shape comes from: 1 to 4 for the four shape tags (colours gain alpha from 3, lines
// their caps, joins and fills in 4); morph shapes read their styles as 3 (1) and 4 (2).
// Outline records of one shape, and of all shapes of a movie: what a screen-sized vector picture
// needs many times over, and a bound on the memory a movie's outlines take.
inline constexpr std::size_t kMaxFlashShapeRecords = 1u << 16;
inline constexpr std::size_t kMaxFlashMovieShapeRecords = 1u << 20;

enum class FlashShapeVersion : int { One = 1, Two = 2, Three = 3, Four = 4 };

// A shape tag's body after its id and bounds: styles and records.
FlashShapeOutline ReadShapeWithStyles(CFlashStream& stream, FlashShapeVersion version);
// A glyph or a morph's end: records only, no styles of its own.
FlashShapeOutline ReadBareShape(CFlashStream& stream, FlashShapeVersion version);
// A morph shape tag's body after its id; version 1 or 2 of the tag.
FlashMorphShape ReadMorphShape(CFlashStream& stream, int tagVersion);

// The outline's regions chained into closed paths per fill style and its lines per line style.
FlashShapeGeometry BuildShapeGeometry(const FlashShapeOutline& outline);
// A morph's outline at ratio 0 (start) to 1 (end).
FlashShapeOutline BlendMorph(const FlashMorphShape& morph, double ratio);
