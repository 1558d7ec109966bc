using System.Drawing;
using System.Drawing.Imaging;
using System.Globalization;

namespace Zelkor.Zeduva.Export
{
    /// <summary>
    /// The image format of a slide in HTML output, as its static methods chose it: SVG (with the
    /// SVG options given, if any) or a bitmap at a scale (in an image format, where one was given).
    /// One made by its constructor has chosen nothing. The choice is its string form and its
    /// settings, which a save that holds it writes.
    /// </summary>
    public partial class SlideImageFormat
    {
        /// <summary>"SVG" or "Bitmap"; null when nothing was chosen.</summary>
        public string Output { get; private set; }

        public SVGOptions SvgOptions { get; private set => Parts.Store(this, ref field, value); }

        public float Scale { get; private set; }

        public ImageFormat ImageFormat { get; private set => Parts.Store(this, ref field, value); }

        public static SlideImageFormat Svg(SVGOptions options) => new SlideImageFormat { Output = "SVG", SvgOptions = options };

        public static SlideImageFormat Bitmap(float scale, ImageFormat imgFormat) =>
            new SlideImageFormat { Output = "Bitmap", Scale = scale, ImageFormat = imgFormat };

        public override string ToString() => Output switch
        {
            "SVG" => "SlideImageFormat SVG" + (SvgOptions == null ? "" : " with options"),
            "Bitmap" => "SlideImageFormat Bitmap scale=" + Scale.ToString(CultureInfo.InvariantCulture) +
                        (ImageFormat == null ? "" : " with image format"),
            _ => "SlideImageFormat",
        };
    }
}
