// JPEG input (baseline and progressive) through libjpeg-turbo, read from memory. Errors and the
// warnings that mean lost image data end the decode by longjmp; state that outlives a jump
// lives in the session record.

#include "Qmg/QmgDecoderFormats.h"

#include <jerror.h>
// jpeglib.h uses FILE without declaring it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <new>

namespace {

// Scans beyond this count are refused: no real image has them, and crafted progressive files
// with thousands of tiny scans would take minutes.
constexpr int kMaxScans = 500;

// Owned by QmgDecodeJpeg and reached from the callbacks through client_data. The row buffer sits
// here and not in ReadJpeg because a longjmp would skip its destructor there.
struct JpegSession {
    jpeg_error_mgr errors {};
    jpeg_progress_mgr progress {};
    std::jmp_buf jump {};
    QmgRgbaImage* image = nullptr;
    bool headerOnly = false;
    QmgDecodeResult failure = QmgDecodeResult::Corrupt;
    std::vector<std::uint8_t> row;
};

JpegSession* SessionOf(j_common_ptr cinfo)
{
    return static_cast<JpegSession*>(cinfo->client_data);
}

// An error_exit handler must not return to libjpeg, so control goes to the latest setjmp.
void OnError(j_common_ptr cinfo)
{
    std::longjmp(SessionOf(cinfo)->jump, 1);
}

bool LosesData(int code)
{
    switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        return true;
    default:
        return false;
    }
}

void OnMessage(j_common_ptr cinfo, int level)
{
    // Negative levels are warnings. After these libjpeg would go on and fill in the missing data,
    // so a truncated file would come out as a complete picture; other warnings are ignored.
    if (level < 0 && LosesData(cinfo->err->msg_code))
        std::longjmp(SessionOf(cinfo)->jump, 1);
}

void OnProgress(j_common_ptr cinfo)
{
    // A progressive file's scans are read before its first row comes out, so the count has to be
    // watched from this callback, during the reading.
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        std::longjmp(SessionOf(cinfo)->jump, 1);
}

void StoreRow(const std::uint8_t* in, J_COLOR_SPACE space, bool invertedCmyk, int width, std::uint8_t* out)
{
    for (int x = 0; x < width; ++x, out += 4) {
        if (space == JCS_CMYK) {
            const std::uint8_t* p = in + x * 4;
            int c = p[0], m = p[1], y = p[2], k = p[3];
            // Adobe files store CMYK inverted, 255 meaning no ink; others are turned to that form
            // first. Then c = 200 with k = 128 gives red 200 * 128 / 255 = 100.
            if (!invertedCmyk) {
                c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
            }
            out[0] = std::uint8_t(c * k / 255);
            out[1] = std::uint8_t(m * k / 255);
            out[2] = std::uint8_t(y * k / 255);
        } else {
            out[0] = in[x * 3];
            out[1] = in[x * 3 + 1];
            out[2] = in[x * 3 + 2];
        }
        out[3] = 0xFF;
    }
}

bool ReadJpeg(jpeg_decompress_struct* cinfo, const std::uint8_t* data, std::size_t size, JpegSession* session)
{
    // Replaces the jump target set in QmgDecodeJpeg: from here an error returns false, and the
    // caller destroys the decoder and reports session->failure.
    if (setjmp(session->jump))
        return false;
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(cinfo, TRUE);
    QmgRgbaImage* image = session->image;
    image->width = int(cinfo->image_width);
    image->height = int(cinfo->image_height);
    if (session->headerOnly)
        return true;

    // libjpeg does not convert CMYK to RGB, so these files are taken as CMYK, four bytes a pixel,
    // and converted in StoreRow.
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGB;
    session->failure = QmgAllocateRgba(image);
    if (session->failure != QmgDecodeResult::Ok)
        return false;
    // Set back after the allocation's Ok, so that a later jump is reported as Corrupt.
    session->failure = QmgDecodeResult::Corrupt;
    session->row.resize(std::size_t(image->width) * 4);
    jpeg_start_decompress(cinfo);
    if (int(cinfo->output_width) != image->width || int(cinfo->output_height) != image->height)
        return false;
    while (cinfo->output_scanline < cinfo->output_height) {
        // Taken before the read, which advances output_scanline.
        const int y = int(cinfo->output_scanline);
        JSAMPROW row = session->row.data();
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1)
            return false;
        StoreRow(session->row.data(), cinfo->out_color_space, cinfo->saw_Adobe_marker != 0, image->width,
                 image->rgba.data() + std::size_t(y) * image->width * 4);
    }
    // Reads on to the end marker, so a file cut off after its last row can still fail here through
    // OnMessage.
    jpeg_finish_decompress(cinfo);
    return true;
}

} // namespace

QmgDecodeResult QmgDecodeJpeg(const std::uint8_t* data, std::size_t size, bool headerOnly, QmgRgbaImage* image)
{
    JpegSession session;
    session.image = image;
    session.headerOnly = headerOnly;
    try {
        // Room for the widest row at four bytes a pixel, 262140 bytes, so that the resize in
        // ReadJpeg does not allocate and cannot throw past the live decoder.
        session.row.reserve(std::size_t(65535) * 4);
    } catch (const std::bad_alloc&) {
        return QmgDecodeResult::OutOfMemory;
    }
    jpeg_decompress_struct cinfo {};
    cinfo.client_data = &session;
    cinfo.err = jpeg_std_error(&session.errors);
    session.errors.error_exit = OnError;
    session.errors.emit_message = OnMessage;
    session.progress.progress_monitor = OnProgress;
    if (setjmp(session.jump)) { // jpeg_create_decompress itself may fail
        jpeg_destroy_decompress(&cinfo);
        return QmgDecodeResult::OutOfMemory;
    }
    jpeg_create_decompress(&cinfo);
    // Set only now because jpeg_create_decompress clears the struct except for err and
    // client_data.
    cinfo.progress = &session.progress;
    const bool read = ReadJpeg(&cinfo, data, size, &session);
    jpeg_destroy_decompress(&cinfo);
    return read ? QmgDecodeResult::Ok : session.failure;
}
