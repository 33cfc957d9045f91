#pragma once
// Still-image coding: which coder codes the prepared planes, and the automatic level.
//   lossless, coded bytes below 48   the pixel plane raw, named as run/LZ data
//   lossless                         the run/LZ coder
//   lossy, coded bytes below 48      the block coder alone
//   lossy                            both; the block coder's output when it is more than 100
//                                    bytes shorter, else the run/LZ coder's

#include <cstdint>
#include <vector>

struct QmgEncodeContext;

inline constexpr std::size_t kQmgTinyImageBytes = 48;
inline constexpr std::size_t kQmgBlockCoderMargin = 100;

// Prepares the planes and codes them into *image (header space first); sets the context's
// chosen coder and raw flag. Fails with QMG_ERR_ENCODE_FAILED when a coder fails.
bool QmgCodeImage(QmgEncodeContext* context, std::vector<std::uint8_t>* image);

// For a lossy image with the automatic level whose result is not raw: below a compression
// ratio of 7.5, codes it again at a level chosen from the ratio.
bool QmgAutoLevel(QmgEncodeContext* context, std::vector<std::uint8_t>* image);
