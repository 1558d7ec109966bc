/* Value records of the drawing value types, as the zelkor.pictura capsules pass them: slot 0
 * writes one into the caller's storage, slot 1 reads one. The layouts are shared with the
 * managed side, so fields, widths and order must not change. Usable from C and C++. */
#ifndef ZELKOR_DRAWING_RECORDS_H
#define ZELKOR_DRAWING_RECORDS_H

#include <assert.h>
#include <stdint.h>

typedef struct ShlColorObject {
    uint32_t argb;
    int32_t known_color; /* 0 for a colour that is not a named one */
} ShlColorObject;

typedef struct ShlPointFObject {
    float x;
    float y;
} ShlPointFObject;

typedef struct ShlSizeObject {
    int32_t width;
    int32_t height;
} ShlSizeObject;

typedef struct ShlSizeFObject {
    float width;
    float height;
} ShlSizeFObject;

typedef struct ShlRectangleFObject {
    float x;
    float y;
    float width;
    float height;
} ShlRectangleFObject;

static_assert(sizeof(ShlColorObject) == 8, "ShlColorObject layout");
static_assert(sizeof(ShlPointFObject) == 8, "ShlPointFObject layout");
static_assert(sizeof(ShlSizeObject) == 8, "ShlSizeObject layout");
static_assert(sizeof(ShlSizeFObject) == 8, "ShlSizeFObject layout");
static_assert(sizeof(ShlRectangleFObject) == 16, "ShlRectangleFObject layout");

#endif /* ZELKOR_DRAWING_RECORDS_H */
