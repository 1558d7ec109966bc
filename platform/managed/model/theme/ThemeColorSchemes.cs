using System;
using Zelkor.Zeduva;

namespace Zelkor.Zeduva.Theme
{
    /// <summary>
    /// A theme's colours by role, each a colour format of its own that the scheme keeps for its
    /// life: a change made through a format is what the scheme holds from then on. A new scheme
    /// holds the default theme's colours as RGB values. The slide and the presentation are those
    /// of the theme that owns the scheme; a scheme standing alone has neither.
    /// </summary>
    public partial class ColorScheme
    {
        /// <summary>The scheme colours that the roles stand for, in the order of the roles.</summary>
        private static readonly SchemeColor[] Roles =
        {
            SchemeColor.DARK1, SchemeColor.LIGHT1, SchemeColor.DARK2, SchemeColor.LIGHT2,
            SchemeColor.ACCENT1, SchemeColor.ACCENT2, SchemeColor.ACCENT3, SchemeColor.ACCENT4,
            SchemeColor.ACCENT5, SchemeColor.ACCENT6, SchemeColor.HYPERLINK, SchemeColor.FOLLOWED_HYPERLINK,
        };

        private readonly IColorFormat[] colors;

        public ColorScheme() => colors = Array.ConvertAll(Roles, role =>
            (IColorFormat)new ColorFormat { Owner = this, Color = ColorTables.OfScheme(role).Value.ToColor() });

        public IColorFormat Dark1 => colors[0];
        public IColorFormat Light1 => colors[1];
        public IColorFormat Dark2 => colors[2];
        public IColorFormat Light2 => colors[3];
        public IColorFormat Accent1 => colors[4];
        public IColorFormat Accent2 => colors[5];
        public IColorFormat Accent3 => colors[6];
        public IColorFormat Accent4 => colors[7];
        public IColorFormat Accent5 => colors[8];
        public IColorFormat Accent6 => colors[9];
        public IColorFormat Hyperlink => colors[10];
        public IColorFormat FollowedHyperlink => colors[11];
    }

    /// <summary>One extra colour scheme of a master theme: a name and a colour scheme, both fixed
    /// when it is made.</summary>
    public partial class ExtraColorScheme
    {
        public ExtraColorScheme(string name, IColorScheme colorScheme)
        {
            Name = name;
            ColorScheme = colorScheme;
        }

        public string Name { get; }

        public IColorScheme ColorScheme { get; }
    }
}
