using System;
using System.Collections.Generic;
using System.Drawing;
using Zelkor.WrpGen.Interop;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// One colour in the form it was given: RGB bytes, RGB fractions (0 to 1), HSL (hue in degrees
    /// from 0 to 360, saturation and luminance from 0 to 1), a scheme colour of the theme in effect
    /// where the colour lies (see <see cref="Theme.Theme.At"/>; the default theme's for a colour
    /// that lies nowhere, and for the colours of a colour scheme itself), an operating-system colour
    /// or a preset colour. A new one holds no colour (NOT_DEFINED) and reads
    /// as the empty colour. Every form reads back in the terms of every other: setting one form's
    /// value takes the colour over into that form first. The alpha comes only with a drawing colour
    /// set through <see cref="Color"/> and stays through changes of form. <see cref="Color"/> reads
    /// the colour that the form gives after the steps of <see cref="ColorTransform"/>, applied in order.
    /// </summary>
    public partial class ColorFormat : PVIObject, IColorFormat
    {
        private ColorType colorType = ColorType.NOT_DEFINED;
        private byte alpha = 255;
        private byte r, g, b;
        private float floatR, floatG, floatB;
        private float hue, saturation, luminance;
        private PresetColor presetColor = PresetColor.NOT_DEFINED;
        private SystemColor systemColor = SystemColor.NOT_DEFINED;
        private SchemeColor schemeColor = SchemeColor.NOT_DEFINED;

        public ColorFormat() => ColorTransform = new ColorOperationCollection { Format = this };

        public IColorOperationCollection ColorTransform { get; }

        public IFillParamSource AsIFillParamSource => this;

        /// <summary>Which form the colour is in. Switching to RGB, RGB_PERCENTAGE or HSL keeps the
        /// colour and expresses it in that form; the other forms take the value last set for them.</summary>
        public ColorType ColorType
        {
            get => colorType;
            [LandsAlone] set
            {
                switch (value)
                {
                    case ColorType.RGB: ToRgb(); break;
                    case ColorType.RGB_PERCENTAGE: ToFractions(); break;
                    case ColorType.HSL: ToHsl(); break;
                    default: colorType = value; break;
                }
            }
        }

        public Color Color
        {
            get => FormColor() is Rgba form ? form.Transformed(ColorTransform).ToColor() : System.Drawing.Color.Empty;
            [LandsAlone] set
            {
                colorType = ColorType.RGB;
                (alpha, r, g, b) = (value.A, value.R, value.G, value.B);
            }
        }

        public PresetColor PresetColor
        {
            get => colorType == ColorType.PRESET ? presetColor : PresetColor.NOT_DEFINED;
            [LandsAlone] set => (colorType, presetColor) = (ColorType.PRESET, value);
        }

        public SystemColor SystemColor
        {
            get => colorType == ColorType.SYSTEM ? systemColor : SystemColor.NOT_DEFINED;
            [LandsAlone] set => (colorType, systemColor) = (ColorType.SYSTEM, value);
        }

        public SchemeColor SchemeColor
        {
            get => colorType == ColorType.SCHEME ? schemeColor : SchemeColor.NOT_DEFINED;
            [LandsAlone] set => (colorType, schemeColor) = (ColorType.SCHEME, value);
        }

        public byte R { get => Rgba.Of(this).Byte(0); [LandsAlone] set { ToRgb(); r = value; } }
        public byte G { get => Rgba.Of(this).Byte(1); [LandsAlone] set { ToRgb(); g = value; } }
        public byte B { get => Rgba.Of(this).Byte(2); [LandsAlone] set { ToRgb(); b = value; } }

        public float FloatR
        {
            get => colorType == ColorType.RGB_PERCENTAGE ? floatR : (float)Rgba.Of(this).R;
            [LandsAlone] set { ToFractions(); floatR = value; }
        }

        public float FloatG
        {
            get => colorType == ColorType.RGB_PERCENTAGE ? floatG : (float)Rgba.Of(this).G;
            [LandsAlone] set { ToFractions(); floatG = value; }
        }

        public float FloatB
        {
            get => colorType == ColorType.RGB_PERCENTAGE ? floatB : (float)Rgba.Of(this).B;
            [LandsAlone] set { ToFractions(); floatB = value; }
        }

        public float Hue
        {
            get => colorType == ColorType.HSL ? hue : (float)Rgba.Of(this).Hsl().H;
            [LandsAlone] set { ToHsl(); hue = value; }
        }

        public float Saturation
        {
            get => colorType == ColorType.HSL ? saturation : (float)Rgba.Of(this).Hsl().S;
            [LandsAlone] set { ToHsl(); saturation = value; }
        }

        public float Luminance
        {
            get => colorType == ColorType.HSL ? luminance : (float)Rgba.Of(this).Hsl().L;
            [LandsAlone] set { ToHsl(); luminance = value; }
        }

        /// <summary>The colour in effect as VML writes it: "#RRGGBB", or "" for no colour.</summary>
        public string ToString(ColorStringFormat format)
        {
            if (format != ColorStringFormat.VML)
                throw new ArgumentOutOfRangeException(nameof(format), format, "The colour has no such text form.");
            if (FormColor() == null) return "";
            Color c = Color;
            return $"#{c.R:X2}{c.G:X2}{c.B:X2}";
        }

        /// <summary>Takes over the form, its value and the steps of another colour (its null steps,
        /// which transform nothing, left out).</summary>
        public void CopyFrom(IColorFormat color)
        {
            if (color == null) throw new ArgumentNullException(nameof(color), "There is no colour to copy from.");
            var steps = new List<IColorOperation>();
            foreach (IColorOperation step in color.ColorTransform) steps.Add(step);
            alpha = color is ColorFormat other ? other.alpha : (byte)255;
            switch (color.ColorType)
            {
                case ColorType.RGB: (colorType, r, g, b) = (ColorType.RGB, color.R, color.G, color.B); break;
                case ColorType.RGB_PERCENTAGE:
                    (colorType, floatR, floatG, floatB) =
                        (ColorType.RGB_PERCENTAGE, color.FloatR, color.FloatG, color.FloatB);
                    break;
                case ColorType.HSL:
                    (colorType, hue, saturation, luminance) =
                        (ColorType.HSL, color.Hue, color.Saturation, color.Luminance);
                    break;
                case ColorType.SCHEME: SchemeColor = color.SchemeColor; break;
                case ColorType.SYSTEM: SystemColor = color.SystemColor; break;
                case ColorType.PRESET: PresetColor = color.PresetColor; break;
                default: colorType = color.ColorType; break;
            }
            ColorTransform.Clear();
            foreach (IColorOperation step in steps)
            {
                if (step != null) ColorTransform.Add(step.OperationType, step.Parameter);
            }
        }

        private void ToRgb()
        {
            if (colorType == ColorType.RGB) return;
            Rgba form = Rgba.Of(this);
            (r, g, b) = (form.Byte(0), form.Byte(1), form.Byte(2));
            colorType = ColorType.RGB;
        }

        private void ToFractions()
        {
            if (colorType == ColorType.RGB_PERCENTAGE) return;
            Rgba form = Rgba.Of(this);
            (floatR, floatG, floatB) = ((float)form.R, (float)form.G, (float)form.B);
            colorType = ColorType.RGB_PERCENTAGE;
        }

        private void ToHsl()
        {
            if (colorType == ColorType.HSL) return;
            var (h, s, l) = Rgba.Of(this).Hsl();
            (hue, saturation, luminance) = ((float)h, (float)s, (float)l);
            colorType = ColorType.HSL;
        }

        /// <summary>The colour scheme that a scheme colour takes its colour from: that of the theme in
        /// effect where the colour lies, none (the default theme's) for a colour of a colour scheme.</summary>
        private Theme.IColorScheme SchemeInEffect() => Owner is Theme.IColorScheme ? null : Theme.Theme.At(Owner).Colors;

        /// <summary>The colour the form gives, before the steps; null for no colour.</summary>
        internal Rgba? FormColor()
        {
            double a = alpha / 255.0;
            switch (colorType)
            {
                case ColorType.RGB: return new Rgba(r / 255.0, g / 255.0, b / 255.0, a);
                case ColorType.RGB_PERCENTAGE: return new Rgba(floatR, floatG, floatB, a).Clamped();
                case ColorType.HSL: return Rgba.FromHsl(hue, saturation, luminance, a);
                case ColorType.SCHEME: return ColorTables.OfScheme(schemeColor, SchemeInEffect())?.WithAlpha(a);
                case ColorType.SYSTEM: return ColorTables.OfSystem(systemColor)?.WithAlpha(a);
                case ColorType.PRESET: return ColorTables.OfPreset(presetColor)?.WithAlpha(a);
                default: return null;
            }
        }
    }

    /// <summary>
    /// The colours that the named forms stand for: the scheme colours of a colour scheme (of the
    /// default theme where there is none), the operating-system colours and the preset colours as
    /// the framework names them.
    /// </summary>
    internal static class ColorTables
    {
        /// <summary>The default theme's colour scheme, by <see cref="ColorSchemeIndex"/>.</summary>
        private static readonly int[] DefaultScheme =
        {
            0x000000, 0xFFFFFF, 0x2B3A42, 0xE9E4D8, 0x2E6FAC, 0xD9822B, 0x5B8C3A,
            0xB8423C, 0x7D5BA6, 0x3A9B9B, 0x1F5FBF, 0x8A4F9E,
        };

        /// <summary>The scheme colour of the colour scheme (of the default theme without one); none
        /// for a colour of the shape's style, which a colour on its own does not have, and for a
        /// role that the scheme gives no colour.</summary>
        internal static Rgba? OfScheme(SchemeColor color, Theme.IColorScheme scheme = null)
        {
            ColorSchemeIndex? slot = color switch
            {
                SchemeColor.BACKGROUND1 or SchemeColor.LIGHT1 => ColorSchemeIndex.LIGHT1,
                SchemeColor.TEXT1 or SchemeColor.DARK1 => ColorSchemeIndex.DARK1,
                SchemeColor.BACKGROUND2 or SchemeColor.LIGHT2 => ColorSchemeIndex.LIGHT2,
                SchemeColor.TEXT2 or SchemeColor.DARK2 => ColorSchemeIndex.DARK2,
                // The accents and the two hyperlink colours have the values of their slots.
                >= SchemeColor.ACCENT1 and <= SchemeColor.FOLLOWED_HYPERLINK => (ColorSchemeIndex)(int)color,
                _ => null,
            };
            if (slot is not ColorSchemeIndex index) return null;
            if (scheme == null) return Rgba.FromArgb(unchecked((int)0xFF000000) | DefaultScheme[(int)index]);
            Color given = Role(scheme, index)?.Color ?? Color.Empty;
            return given.IsEmpty ? null : Rgba.FromArgb(given.ToArgb());
        }

        private static IColorFormat Role(Theme.IColorScheme scheme, ColorSchemeIndex index) => index switch
        {
            ColorSchemeIndex.DARK1 => scheme.Dark1, ColorSchemeIndex.LIGHT1 => scheme.Light1,
            ColorSchemeIndex.DARK2 => scheme.Dark2, ColorSchemeIndex.LIGHT2 => scheme.Light2,
            ColorSchemeIndex.ACCENT1 => scheme.Accent1, ColorSchemeIndex.ACCENT2 => scheme.Accent2,
            ColorSchemeIndex.ACCENT3 => scheme.Accent3, ColorSchemeIndex.ACCENT4 => scheme.Accent4,
            ColorSchemeIndex.ACCENT5 => scheme.Accent5, ColorSchemeIndex.ACCENT6 => scheme.Accent6,
            ColorSchemeIndex.HYPERLINK => scheme.Hyperlink, _ => scheme.FollowedHyperlink,
        };

        private static readonly Dictionary<SystemColor, KnownColor> SystemColors = new()
        {
            [SystemColor.SCROLL_BAR] = KnownColor.ScrollBar, [SystemColor.BACKGROUND] = KnownColor.Desktop,
            [SystemColor.ACTIVE_CAPTION] = KnownColor.ActiveCaption,
            [SystemColor.INACTIVE_CAPTION] = KnownColor.InactiveCaption,
            [SystemColor.MENU] = KnownColor.Menu, [SystemColor.WINDOW] = KnownColor.Window,
            [SystemColor.WINDOW_FRAME] = KnownColor.WindowFrame, [SystemColor.MENU_TEXT] = KnownColor.MenuText,
            [SystemColor.WINDOW_TEXT] = KnownColor.WindowText,
            [SystemColor.CAPTION_TEXT] = KnownColor.ActiveCaptionText,
            [SystemColor.ACTIVE_BORDER] = KnownColor.ActiveBorder,
            [SystemColor.INACTIVE_BORDER] = KnownColor.InactiveBorder,
            [SystemColor.APP_WORKSPACE] = KnownColor.AppWorkspace, [SystemColor.HIGHLIGHT] = KnownColor.Highlight,
            [SystemColor.HIGHLIGHT_TEXT] = KnownColor.HighlightText, [SystemColor.BTN_FACE] = KnownColor.Control,
            [SystemColor.BTN_SHADOW] = KnownColor.ControlDark, [SystemColor.GRAY_TEXT] = KnownColor.GrayText,
            [SystemColor.BTN_TEXT] = KnownColor.ControlText,
            [SystemColor.INACTIVE_CAPTION_TEXT] = KnownColor.InactiveCaptionText,
            [SystemColor.BTN_HIGHLIGHT] = KnownColor.ControlLightLight,
            [SystemColor.THREE_D_DK_SHADOW] = KnownColor.ControlDarkDark,
            [SystemColor.THREE_D_LIGHT] = KnownColor.ControlLight, [SystemColor.INFO_TEXT] = KnownColor.InfoText,
            [SystemColor.INFO_BK] = KnownColor.Info, [SystemColor.HOT_LIGHT] = KnownColor.HotTrack,
            [SystemColor.GRADIENT_ACTIVE_CAPTION] = KnownColor.GradientActiveCaption,
            [SystemColor.GRADIENT_INACTIVE_CAPTION] = KnownColor.GradientInactiveCaption,
            [SystemColor.MENU_HIGHLIGHT] = KnownColor.MenuHighlight, [SystemColor.MENU_BAR] = KnownColor.MenuBar,
        };

        internal static Rgba? OfSystem(SystemColor color) =>
            SystemColors.TryGetValue(color, out KnownColor known) ? Known(known) : null;

        /// <summary>A preset colour is the framework's colour of the same name (ALICE_BLUE: AliceBlue).</summary>
        internal static Rgba? OfPreset(PresetColor color) =>
            color != PresetColor.NOT_DEFINED && Enum.IsDefined(color)
            && Enum.TryParse(color.ToString().Replace("_", ""), true, out KnownColor known) ? Known(known) : null;

        private static Rgba Known(KnownColor color) =>
            Rgba.FromArgb(System.Drawing.Color.FromKnownColor(color).ToArgb());
    }

    /// <summary>A colour as four fractions from 0 to 1, the form in which the steps work on it.</summary>
    internal readonly partial record struct Rgba(double R, double G, double B, double A)
    {
        /// <summary>The colour a format's form gives, transparent black for none.</summary>
        internal static Rgba Of(ColorFormat format) => format.FormColor() ?? default;

        internal static Rgba FromArgb(int argb)
        {
            Color c = Color.FromArgb(argb);
            return new Rgba(c.R / 255.0, c.G / 255.0, c.B / 255.0, c.A / 255.0);
        }

        internal Rgba WithAlpha(double a) => this with { A = a };

        internal byte Byte(int channel) => ToByte(channel == 0 ? R : channel == 1 ? G : B);

        internal Rgba Clamped() => new(Clamp(R), Clamp(G), Clamp(B), Clamp(A));

        internal Color ToColor() => Color.FromArgb(ToByte(A), ToByte(R), ToByte(G), ToByte(B));

        private static byte ToByte(double fraction) =>
            (byte)Math.Round(255 * Clamp(fraction), MidpointRounding.AwayFromZero);

        /// <summary>The colour after the steps, each applied to what the one before gave; a null
        /// step, where the collection holds one, changes nothing.</summary>
        internal Rgba Transformed(IColorOperationCollection steps)
        {
            Rgba c = this;
            foreach (IColorOperation step in steps)
            {
                if (step != null) c = c.Apply(step.OperationType, step.Parameter).Clamped();
            }
            return c;
        }

        /// <summary>One step. Fractions are parameters from 0 to 1 (a tint of 0.25 keeps a quarter of
        /// the colour and makes the rest white), hues are degrees.</summary>
        internal Rgba Apply(ColorTransformOperation operation, double p)
        {
            var (h, s, l) = Hsl();
            switch (operation)
            {
                case ColorTransformOperation.TINT: return Each(c => 1 - (1 - c) * p);
                case ColorTransformOperation.SHADE: return Each(c => c * p);
                case ColorTransformOperation.COMPLEMENT: return FromHsl(h + 180, s, l, A);
                case ColorTransformOperation.INVERSE: return Each(c => 1 - c);
                case ColorTransformOperation.GRAYSCALE:
                    double y = 0.299 * R + 0.587 * G + 0.114 * B;
                    return this with { R = y, G = y, B = y };
                case ColorTransformOperation.SET_ALPHA: return this with { A = p };
                case ColorTransformOperation.ADD_ALPHA: return this with { A = A + p };
                case ColorTransformOperation.MULTIPLY_ALPHA: return this with { A = A * p };
                case ColorTransformOperation.SET_HUE: return FromHsl(p, s, l, A);
                case ColorTransformOperation.ADD_HUE: return FromHsl(h + p, s, l, A);
                case ColorTransformOperation.MULTIPLY_HUE: return FromHsl(h * p, s, l, A);
                case ColorTransformOperation.SET_SATURATION: return FromHsl(h, p, l, A);
                case ColorTransformOperation.ADD_SATURATION: return FromHsl(h, s + p, l, A);
                case ColorTransformOperation.MULTIPLY_SATURATION: return FromHsl(h, s * p, l, A);
                case ColorTransformOperation.SET_LUMINANCE: return FromHsl(h, s, p, A);
                case ColorTransformOperation.ADD_LUMINANCE: return FromHsl(h, s, l + p, A);
                case ColorTransformOperation.MULTIPLY_LUMINANCE: return FromHsl(h, s, l * p, A);
                case ColorTransformOperation.SET_RED: return this with { R = p };
                case ColorTransformOperation.ADD_RED: return this with { R = R + p };
                case ColorTransformOperation.MULTIPLY_RED: return this with { R = R * p };
                case ColorTransformOperation.SET_GREEN: return this with { G = p };
                case ColorTransformOperation.ADD_GREEN: return this with { G = G + p };
                case ColorTransformOperation.MULTIPLY_GREEN: return this with { G = G * p };
                case ColorTransformOperation.SET_BLUE: return this with { B = p };
                case ColorTransformOperation.ADD_BLUE: return this with { B = B + p };
                case ColorTransformOperation.MULTIPLY_BLUE: return this with { B = B * p };
                case ColorTransformOperation.GAMMA: return Each(c => Math.Pow(c, 1 / 2.2));
                case ColorTransformOperation.INVERSE_GAMMA: return Each(c => Math.Pow(c, 2.2));
                default: throw new ArgumentOutOfRangeException(nameof(operation), operation, "No such colour step.");
            }
        }

        private Rgba Each(Func<double, double> f) => this with { R = f(R), G = f(G), B = f(B) };

        /// <summary>Hue in degrees from 0 to 360, saturation and luminance from 0 to 1.</summary>
        internal (double H, double S, double L) Hsl()
        {
            double max = Math.Max(R, Math.Max(G, B)), min = Math.Min(R, Math.Min(G, B));
            double l = (max + min) / 2, d = max - min;
            if (d == 0) return (0, 0, l);
            double s = d / (1 - Math.Abs(2 * l - 1));
            double h = max == R ? (G - B) / d % 6 : max == G ? (B - R) / d + 2 : (R - G) / d + 4;
            return ((h * 60 + 360) % 360, s, l);
        }

        internal static Rgba FromHsl(double h, double s, double l, double a)
        {
            h = (h % 360 + 360) % 360;
            (s, l) = (Clamp(s), Clamp(l));
            double c = (1 - Math.Abs(2 * l - 1)) * s, x = c * (1 - Math.Abs(h / 60 % 2 - 1)), m = l - c / 2;
            var (r, g, b) = (int)(h / 60) switch
            {
                0 => (c, x, 0.0), 1 => (x, c, 0.0), 2 => (0.0, c, x),
                3 => (0.0, x, c), 4 => (x, 0.0, c), _ => (c, 0.0, x),
            };
            return new Rgba(r + m, g + m, b + m, a);
        }

        private static double Clamp(double v) => double.IsNaN(v) ? 0 : Math.Clamp(v, 0, 1);
    }
}
