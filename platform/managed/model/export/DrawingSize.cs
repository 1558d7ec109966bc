using System;
using System.Drawing;
using System.Globalization;

namespace Zelkor.Zeduva.Export
{
    /// <summary>
    /// The size in pixels of every drawing the model makes: the thumbnails of a slide, of a deck's
    /// slides and of a shape, a slide rendered on a drawing surface, the SVG of a slide or a shape,
    /// the slide image of HTML output and the room its notes take, an animation's frames and an
    /// image's drawing image.
    /// A slide is drawn a pixel a point at scale 1, with room for its notes and comments where a
    /// layout asks for it: notes below the slide take a quarter of its height when truncated and half
    /// of it in full; comments take the comments area's width at the right, or a strip of that height
    /// below (an area below nothing takes no room). A shape is drawn at its own width and height.
    /// That size in points is scaled first and rounded once (to the nearest pixel, a half to even),
    /// to at least a pixel a side. A size asked in pixels is the drawing's size as it is.
    /// Refused, before any pixel is drawn and naming what is wrong: a scale that is not a finite
    /// number above zero; a size asked whose width or height is not above zero; a size of what is
    /// drawn that is not a finite number of zero or more; and a drawing past what a bitmap holds,
    /// <see cref="MaxSide"/> pixels a side and <see cref="MaxPixels"/> in all.
    /// </summary>
    internal static class DrawingSize
    {
        /// <summary>The most pixels a side of a drawing: what the 16-bit sizes of the GIF and JPEG
        /// headers hold.</summary>
        internal const int MaxSide = 65535;

        /// <summary>The most pixels of a drawing: its bitmap file (four bytes a pixel behind a
        /// header of 54 bytes, see <see cref="ImageData.BlankBitmap"/>) in one array of the runtime.</summary>
        internal static readonly long MaxPixels = (Array.MaxLength - 54) / 4;

        /// <summary>A slide of the presentation drawn whole at scale 1 with the room the layout asks for.</summary>
        internal static Size OfSlide(IPresentation presentation, INotesCommentsLayoutingOptions layout) =>
            Rounded(Laid(presentation, layout), 1, 1);

        /// <summary>A slide of the presentation drawn whole with the room the layout asks for, at a
        /// scale across and one down, each named as the call names it.</summary>
        internal static Size OfSlide(IPresentation presentation, INotesCommentsLayoutingOptions layout, float scaleX, float scaleY,
                                     string scaleXName = "scale_x", string scaleYName = "scale_y")
        {
            Scale(scaleX, scaleXName);
            Scale(scaleY, scaleYName);
            return Rounded(Laid(presentation, layout), scaleX, scaleY);
        }

        /// <summary>The pixels that a slide of the presentation drawn whole at scale 1 gives its notes
        /// below it where the position asks for room (truncated or in full): what the slide and its
        /// notes take less what the slide alone takes, each rounded as a drawing is; 0 for none.</summary>
        internal static int NotesRoom(IPresentation presentation, NotesPositions position)
        {
            SizeF slide = SlideOf(presentation);
            var alone = Rounded((slide.Width, slide.Height), 1, 1);
            return Rounded((slide.Width, slide.Height + Notes(slide, position)), 1, 1).Height - alone.Height;
        }

        /// <summary>A slide of the presentation drawn with TIFF options: at the image size they ask
        /// for when both its sides are above zero, else whole at scale 1 with the room their layout
        /// asks for; without options, whole at scale 1.</summary>
        internal static Size OfTiffSlide(IPresentation presentation, ITiffOptions options)
        {
            Size asked = options?.ImageSize ?? Size.Empty;
            return asked.Width > 0 && asked.Height > 0 ? Asked(asked, "image_size")
                : OfSlide(presentation, options?.NotesCommentsLayouting);
        }

        /// <summary>A shape of the width and height drawn at a scale across and one down.</summary>
        internal static Size OfShape(float width, float height, float scaleX, float scaleY)
        {
            Scale(scaleX, "scale_x");
            Scale(scaleY, "scale_y");
            return Rounded((width, height), scaleX, scaleY);
        }

        /// <summary>A drawing of the size asked in pixels, named as the call names it.</summary>
        internal static Size Asked(Size size, string name)
        {
            if (size.Width <= 0 || size.Height <= 0)
                throw new ArgumentOutOfRangeException(name, $"A drawing's width and height are pixels above zero, not {size.Width} by {size.Height}.");
            return Held(size.Width, size.Height);
        }

        /// <summary>A drawing of the width and height asked in pixels, each named as the call names it.</summary>
        internal static Size Asked(int width, int height, string widthName, string heightName)
        {
            if (width <= 0 || height <= 0)
                throw new ArgumentOutOfRangeException(width <= 0 ? widthName : heightName,
                                                      $"A drawing's width and height are pixels above zero, not {width} by {height}.");
            return Held(width, height);
        }

        /// <summary>A drawing of the size in pixels that something else gives (a frame size, an
        /// image's header), which may be empty: refused only past what a bitmap holds.</summary>
        internal static Size Held(int width, int height)
        {
            if (width < 0 || height < 0 || width > MaxSide || height > MaxSide || (long)width * height > MaxPixels)
                throw Past(width, height);
            return new Size(width, height);
        }

        /// <summary>The size in points of a slide of the presentation (one in none has a new
        /// presentation's) with the room for notes and comments that the layout asks for.</summary>
        private static (double Width, double Height) Laid(IPresentation presentation, INotesCommentsLayoutingOptions layout)
        {
            SizeF slide = SlideOf(presentation);
            double width = slide.Width, height = slide.Height;
            if (layout == null) return (width, height);
            height += Notes(slide, layout.NotesPosition);
            int area = Math.Max(0, layout.CommentsAreaWidth);
            if (layout.CommentsPosition == CommentsPositions.RIGHT) width += area;
            else if (layout.CommentsPosition == CommentsPositions.BOTTOM) height += area;
            return (width, height);
        }

        private static SizeF SlideOf(IPresentation presentation) => presentation?.ZeduvAize.Size ?? new SizeF(960, 540);

        /// <summary>The points that notes below a slide take at the position: a quarter of its
        /// height when truncated, half of it in full.</summary>
        private static double Notes(SizeF slide, NotesPositions position) => position switch
        {
            NotesPositions.BOTTOM_TRUNCATED => slide.Height / 4.0,
            NotesPositions.BOTTOM_FULL => slide.Height / 2.0,
            _ => 0,
        };

        private static void Scale(float scale, string name)
        {
            if (!(scale > 0 && float.IsFinite(scale)))
                throw new ArgumentOutOfRangeException(name, scale, "A drawing's scale is a finite number above zero.");
        }

        /// <summary>The size scaled, then rounded, at least a pixel a side and within what a bitmap holds.</summary>
        private static Size Rounded((double Width, double Height) size, float scaleX, float scaleY)
        {
            double width = size.Width * scaleX, height = size.Height * scaleY;
            if (!(width >= 0 && height >= 0 && double.IsFinite(width) && double.IsFinite(height)))
                throw new ArgumentException($"A drawing of {Number(width)} by {Number(height)} pixels cannot be made: " +
                                            "its width and height are finite numbers of zero or more.");
            width = Math.Max(1, Math.Round(width));
            height = Math.Max(1, Math.Round(height));
            if (width > MaxSide || height > MaxSide || width * height > MaxPixels) throw Past(width, height);
            return new Size((int)width, (int)height);
        }

        private static ArgumentException Past(double width, double height) =>
            new ArgumentException($"A drawing of {Number(width)} by {Number(height)} pixels is past what a bitmap holds: " +
                                  $"at most {MaxSide} pixels a side and {MaxPixels} in all.");

        /// <summary>A number of pixels as a message gives it: whole where it is, else in seven digits.</summary>
        private static string Number(double value) =>
            Math.Abs(value) < 1e15 && value == Math.Floor(value) ? value.ToString("0", CultureInfo.InvariantCulture)
                : value.ToString("G7", CultureInfo.InvariantCulture);
    }
}
