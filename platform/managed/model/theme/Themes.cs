using System;

namespace Zelkor.Zeduva.Theme
{
    /// <summary>A theme belongs to the presentation that it is the master theme of, or whose page
    /// or chart holds it as an override theme.</summary>
    public partial class Theme
    {
        public IPresentation Presentation { get; internal set; }

        /// <summary>The theme in effect: its format scheme's styles, its fonts and its colours as
        /// they are now; a scheme that an override theme does not set is the inherited theme's.</summary>
        public IThemeEffectiveData GetEffective() => Effective(this, (this as OverrideTheme)?.Inherited);

        /// <summary>The theme in effect on a page or chart: its override theme while one is in
        /// force (with the master theme's schemes where it sets none), else the master theme of
        /// its presentation.</summary>
        internal static IThemeEffectiveData InEffect(IThemeManager manager, IPresentation presentation)
        {
            ITheme theme = manager switch
            {
                IOverrideThemeManager own when own.IsOverrideThemeEnabled => own.OverrideTheme,
                IMasterThemeManager master when master.IsOverrideThemeEnabled => master.OverrideTheme,
                _ => null,
            };
            ITheme inherited = presentation?.MasterTheme;
            return theme == null ? inherited?.GetEffective() : Effective(theme, inherited);
        }

        private static IThemeEffectiveData Effective(ITheme theme, ITheme inherited)
        {
            var colorScheme = theme.ColorScheme ?? inherited?.ColorScheme;
            var fontScheme = theme.FontScheme ?? inherited?.FontScheme;
            var colors = colorScheme == null ? null : new ColorSchemeEffectiveData(colorScheme);
            var fonts = fontScheme == null ? null : new FontSchemeEffectiveData(fontScheme);
            return new ThemeEffectiveData(theme.FormatScheme ?? inherited?.FormatScheme, fonts,
                                          colors == null ? null : (Func<System.Drawing.Color, IColorSchemeEffectiveData>)(_ => colors));
        }
    }

    /// <summary>A presentation's master theme stands on its own: a master that takes it as its
    /// override theme refers to it, and so does a copy of the master.</summary>
    [Shared]
    public partial class MasterTheme { }

    /// <summary>
    /// An override theme: empty until one of its schemes is initialised, and again once cleared.
    /// A scheme initialised from a given scheme is a copy of that scheme; one initialised afresh or
    /// from the inherited theme is a copy of the inherited theme's (the master theme of the
    /// presentation that holds the page). So a change made to the override's schemes reaches
    /// only the page or chart that holds it, and every way of initialising a scheme leaves the
    /// theme no longer empty.
    /// </summary>
    public partial class OverrideTheme : IPart
    {
        private bool colorSet, fontSet, formatSet;

        /// <summary>The manager that holds the theme, and so the page or chart it lies on.</summary>
        [field: Shared]
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        /// <summary>The theme that this one overrides, or null.</summary>
        internal ITheme Inherited => Presentation?.MasterTheme;

        public new IColorScheme ColorScheme { get; private set; }

        public new IFontScheme FontScheme { get; private set; }

        public new IFormatScheme FormatScheme { get; private set; }

        public bool IsEmpty => !(colorSet || fontSet || formatSet);

        public void InitColorScheme() => InitColorSchemeFromInherited();

        public void InitColorSchemeFrom(IColorScheme color_scheme)
        {
            ColorScheme = (color_scheme as ColorScheme)?.CopyFor(this);
            colorSet = true;
        }

        public void InitColorSchemeFromInherited() => InitColorSchemeFrom(Inherited?.ColorScheme);

        public void InitFontScheme() => InitFontSchemeFromInherited();

        public void InitFontSchemeFrom(IFontScheme font_scheme)
        {
            FontScheme = (font_scheme as FontScheme)?.CopyFor(this);
            fontSet = true;
        }

        public void InitFontSchemeFromInherited() => InitFontSchemeFrom(Inherited?.FontScheme);

        public void InitFormatScheme() => InitFormatSchemeFromInherited();

        public void InitFormatSchemeFrom(IFormatScheme format_scheme)
        {
            FormatScheme = format_scheme is FormatScheme own ? own.CopyFor(this) : format_scheme;
            formatSet = true;
        }

        public void InitFormatSchemeFromInherited() => InitFormatSchemeFrom(Inherited?.FormatScheme);

        public void Clear()
        {
            ColorScheme = null;
            FontScheme = null;
            FormatScheme = null;
            colorSet = fontSet = formatSet = false;
        }
    }

    /// <summary>What every theme manager knows: the page or chart whose theme it manages, and so
    /// the theme in effect on it, which the page or chart itself gives as well.</summary>
    public partial class BaseThemeManager : IPart
    {
        [field: Shared]
        internal IPresentationComponent Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = (IPresentationComponent)value; }

        public IThemeEffectiveData CreateThemeEffective() => Theme.InEffect(this as IThemeManager, Owner?.Presentation);
    }

    /// <summary>
    /// An override manager holds an override theme: an empty one, made on first read, until
    /// another (or none) is set. The override is in force while that theme is not empty. Applying
    /// an extra colour scheme initialises the override theme's colours and keeps the scheme as
    /// the one applied.
    /// </summary>
    public partial class BaseOverrideThemeManager
    {
        [MadeOnRead] private IOverrideTheme overrideTheme;
        private bool overrideThemeSet;

        /// <summary>The extra colour scheme applied last, or null.</summary>
        [field: Shared]
        internal IExtraColorScheme AppliedColorScheme { get; private set; }

        public IOverrideTheme OverrideTheme
        {
            get
            {
                if (!overrideThemeSet)
                    return overrideTheme ??= MadeOnRead.Made(new OverrideTheme { Owner = this, Presentation = Owner?.Presentation });
                return overrideTheme;
            }
            set
            {
                overrideTheme = value;
                overrideThemeSet = true;
            }
        }

        public bool IsOverrideThemeEnabled => OverrideTheme is IOverrideTheme theme && !theme.IsEmpty;

        public void ApplyColorScheme(IExtraColorScheme scheme)
        {
            if (scheme == null) throw new ArgumentNullException(nameof(scheme));
            AppliedColorScheme = scheme;
            OverrideTheme?.InitColorSchemeFromInherited();
        }
    }

    /// <summary>A master's manager keeps the extra colour scheme applied to it last.</summary>
    public partial class MasterThemeManager
    {
        /// <summary>The extra colour scheme applied last, or null.</summary>
        [field: Shared]
        internal IExtraColorScheme AppliedColorScheme { get; private set; }

        public void ApplyColorScheme(IExtraColorScheme scheme) =>
            AppliedColorScheme = scheme ?? throw new ArgumentNullException(nameof(scheme));
    }
}
