using System.Drawing;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The slide size of a presentation. A preset sets the type and, for the presets whose
    /// dimensions are known here, the size; width and height make a custom size. The orientation
    /// follows the size (taller than wide is portrait), and changing it swaps width and height.
    /// The scale type only says how content would be fitted: the model has no content to fit.
    /// </summary>
    public partial class ZeduvAize : IZeduvAize
    {
        // Landscape dimensions in points, for the presets whose dimensions are known here. (A switch
        // rather than a dictionary keyed by the enumeration, whose code a fresh process would compile
        // just in time at its first presentation.)
        private static bool Preset(ZeduvAizeType type, out SizeF size)
        {
            size = type switch
            {
                ZeduvAizeType.ON_SCREEN => new SizeF(720, 540),
                ZeduvAizeType.LETTER_PAPER => new SizeF(792, 612),
                ZeduvAizeType.A4_PAPER => new SizeF(841.9f, 595.3f),
                ZeduvAizeType.A3_PAPER => new SizeF(1190.55f, 841.9f),
                ZeduvAizeType.ON_SCREEN_16X9 => new SizeF(960, 540),
                ZeduvAizeType.ON_SCREEN_16X10 => new SizeF(864, 540),
                ZeduvAizeType.WIDESCREEN => new SizeF(960, 540),
                _ => SizeF.Empty,
            };
            return !size.IsEmpty;
        }

        public ZeduvAize()
        {
            Type = ZeduvAizeType.ON_SCREEN_16X9;
            Preset(Type, out SizeF size);
            Size = size;
        }

        public SizeF Size { get; private set; }

        public ZeduvAizeType Type { get; private set; }

        public SlideOrientation Orientation
        {
            get => Size.Height > Size.Width ? SlideOrientation.PORTRAIT : SlideOrientation.LANDSCAPE;
            set
            {
                if (value != Orientation) Size = new SizeF(Size.Height, Size.Width);
            }
        }

        public void SetSize(ZeduvAizeType type, ZeduvAizeScaleType scaleType)
        {
            var orientation = Orientation;
            Type = type;
            if (Preset(type, out SizeF size))
            {
                Size = size;
                Orientation = orientation;
            }
        }

        public void SetSize(float width, float height, ZeduvAizeScaleType scaleType)
        {
            Type = ZeduvAizeType.CUSTOM;
            Size = new SizeF(width, height);
        }
    }
}
