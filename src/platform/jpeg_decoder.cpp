// JPEG decoding through libjpeg-turbo with an error manager that returns to the caller (setjmp and
// longjmp) instead of ending the process, and a limit on the scans of damaged progressive streams.
#include "platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// Progressive streams may hold any number of scans; damaged ones can repeat them without end.
constexpr int kMaxScans = 500;
// Memory the decoder's whole-image buffers (progressive streams) may take: a damaged header that
// announces a huge image fails instead of allocating gigabytes. Room for 4096 x 4096 colour pixels.
constexpr long kMaxDecoderMemory = 4096L * 4096 * 3 * 2 + (8L << 20);

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(manager->jump, 1);
}

// Warnings (recoverable damage) are not printed; the decoder goes on with what it has.
void OutputMessage(j_common_ptr) {}

void LimitScans(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->is_decompressor && d->input_scan_number > kMaxScans) ErrorExit(cinfo);
}

struct Decoder {
  jpeg_decompress_struct cinfo;
  ErrorManager error;
  jpeg_progress_mgr progress;
};

// Prepares the decompressor over the bytes; the caller has set the jump point.
void Start(Decoder& d, const uint8_t* data, size_t size) {
  d.cinfo.err = jpeg_std_error(&d.error.pub);
  d.error.pub.error_exit = ErrorExit;
  d.error.pub.output_message = OutputMessage;
  jpeg_create_decompress(&d.cinfo);
  d.cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
  d.progress.progress_monitor = LimitScans;
  d.cinfo.progress = &d.progress;
  jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
}

int32_t ChannelsOf(const jpeg_decompress_struct& cinfo) {
  switch (cinfo.num_components) {
    case 1:
      return 1;
    case 3:
      return 3;
    case 4:
      return 4;
    default:
      return 0;
  }
}

// Everything between the jump point and the end lives in `d` (plain C data), so the jump skips no
// destructor.
int32_t ReadParameters(Decoder& d, const uint8_t* data, size_t size, JpegImageInfo& info) {
  if (setjmp(d.error.jump)) {
    jpeg_destroy_decompress(&d.cinfo);
    return kJpegBadData;
  }
  Start(d, data, size);
  jpeg_read_header(&d.cinfo, TRUE);
  info.width = static_cast<int32_t>(d.cinfo.image_width);
  info.height = static_cast<int32_t>(d.cinfo.image_height);
  info.channels = ChannelsOf(d.cinfo);
  jpeg_destroy_decompress(&d.cinfo);
  return info.channels == 0 ? kJpegUnsupported : kJpegOk;
}

int32_t DecodeRect(Decoder& d, const uint8_t* data, size_t size, const TRect& rect, uint8_t* output,
                   size_t capacity) {
  if (setjmp(d.error.jump)) {
    jpeg_destroy_decompress(&d.cinfo);
    return kJpegBadData;
  }
  Start(d, data, size);
  jpeg_read_header(&d.cinfo, TRUE);
  const int64_t width = d.cinfo.image_width;
  const int64_t height = d.cinfo.image_height;
  const int32_t channels = ChannelsOf(d.cinfo);
  int32_t status = kJpegOk;
  if (channels != 1 && channels != 3) {
    status = kJpegUnsupported;
  } else if (rect.Left < 0 || rect.Top < 0 || rect.Right > width || rect.Bottom > height || rect.IsEmpty()) {
    status = kJpegInvalidArgument;
  } else {
    const int64_t rowBytes = int64_t{rect.Width()} * channels;
    const int64_t stride = rowBytes + JpegRowFiller(rect.Width(), channels);
    if (static_cast<uint64_t>(stride * rect.Height()) > capacity) status = kJpegBufferTooSmall;
  }
  if (status != kJpegOk) {
    jpeg_destroy_decompress(&d.cinfo);
    return status;
  }

  d.cinfo.out_color_space = channels == 3 ? JCS_EXT_BGR : JCS_GRAYSCALE;
  jpeg_start_decompress(&d.cinfo);
  const size_t rowBytes = static_cast<size_t>(rect.Width()) * static_cast<size_t>(channels);
  const size_t stride = rowBytes + static_cast<size_t>(JpegRowFiller(rect.Width(), channels));
  const bool fullRows = rect.Left == 0 && rect.Right == static_cast<int32_t>(d.cinfo.output_width);
  // Rows outside the rectangle, or wider than it, pass through one scratch row of the decoder's pool.
  JSAMPARRAY scratch =
      (*d.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.cinfo), JPOOL_IMAGE,
                                   d.cinfo.output_width * static_cast<JDIMENSION>(channels), 1);
  while (d.cinfo.output_scanline < static_cast<JDIMENSION>(rect.Bottom)) {
    const JDIMENSION row = d.cinfo.output_scanline;
    if (row < static_cast<JDIMENSION>(rect.Top) || !fullRows) {
      jpeg_read_scanlines(&d.cinfo, scratch, 1);
      if (row >= static_cast<JDIMENSION>(rect.Top)) {
        std::memcpy(output + (row - static_cast<JDIMENSION>(rect.Top)) * stride,
                    scratch[0] + static_cast<size_t>(rect.Left) * static_cast<size_t>(channels), rowBytes);
      }
    } else {
      JSAMPROW target = output + (row - static_cast<JDIMENSION>(rect.Top)) * stride;
      jpeg_read_scanlines(&d.cinfo, &target, 1);
    }
  }
  // The rows below the rectangle are not needed: destroying the job drops them undecoded.
  jpeg_destroy_decompress(&d.cinfo);
  return kJpegOk;
}

}  // namespace

int32_t JpegRowFiller(int32_t width, int32_t channels) {
  int64_t bytes = int64_t{width} * channels;
  return static_cast<int32_t>((bytes + 3) / 4 * 4 - bytes);
}

int32_t JpegReadParameters(const uint8_t* data, size_t size, JpegImageInfo& info) {
  info = JpegImageInfo{};
  if (data == nullptr || size == 0) return kJpegInvalidArgument;
  Decoder d{};
  return ReadParameters(d, data, size, info);
}

int32_t JpegDecodeRect(const uint8_t* data, size_t size, const TRect& rect, uint8_t* output,
                       size_t capacity) {
  if (data == nullptr || size == 0 || output == nullptr) return kJpegInvalidArgument;
  Decoder d{};
  return DecodeRect(d, data, size, rect, output, capacity);
}

const char* JpegErrorString(int32_t status) {
  switch (status) {
    case kJpegOk:
      return "No error";
    case kJpegInvalidArgument:
      return "Invalid argument";
    case kJpegBufferTooSmall:
      return "Output buffer too small";
    case kJpegBadData:
      return "Corrupt JPEG data";
    case kJpegUnsupported:
      return "Unsupported JPEG image";
    default:
      return "Unknown error";
  }
}
