using System;
using Zelkor.Zeduva.Charts;

namespace Zelkor.Zeduva.Theme
{
    /// <summary>A theme belongs to the presentation that it is the master theme of, or whose page
    /// or chart holds it as an override theme.</summary>
    public partial class Theme
    {
        public IPresentation Presentation { get; internal set; }

        /// <summary>The theme in effect: its format scheme's styles, its fonts and its colours as
        /// they are now; a scheme that an override theme does not set is the one in effect under
        /// the override (see <see cref="OverrideTheme.Inherited"/>).</summary>
        public IThemeEffectiveData GetEffective() =>
            ThemeSchemes.Of(this).Over(this is OverrideTheme own ? own.Inherited : default).Effective();

        /// <summary>
        /// The theme in effect on a page or chart, scheme by scheme: each of its colour, font and
        /// format schemes is that of the nearest override theme in force on the way from it to the
        /// pages it follows (a chart its slide, a slide its layout, a layout its master, a notes
        /// slide its presentation's notes master), else that of the presentation's master theme.
        /// Every theme manager, effective view and scheme colour takes its theme from here.
        /// </summary>
        internal static ThemeSchemes InEffect(IThemeable themeable) => Along(themeable, null);

        /// <summary>The theme that the override of a page or chart goes over: the theme in effect
        /// on what it follows, else the presentation's master theme.</summary>
        internal static ThemeSchemes Under(IThemeable themeable) =>
            Along(Followed(themeable, themeable?.Presentation), themeable?.Presentation);

        /// <summary>The theme in effect where a part lies: on its chart, else on its page, else in
        /// its presentation (the master theme); none for a part that lies nowhere.</summary>
        internal static ThemeSchemes At(object part)
        {
            if (part == null) return default;
            IThemeable holder = (IThemeable)Owners.ChartOf(part) ?? Owners.SlideOf(part);
            if (holder != null) return InEffect(holder);
            return ThemeSchemes.Of(Owners.PresentationOf(part)?.MasterTheme);
        }

        private static ThemeSchemes Along(IThemeable first, IPresentation presentation)
        {
            var schemes = default(ThemeSchemes);
            for (var at = first; at != null && !schemes.Complete; at = Followed(at, presentation))
            {
                presentation ??= at.Presentation;
                schemes = schemes.Over(ThemeSchemes.Of(Overriding(at)));
            }
            return schemes.Complete ? schemes : schemes.Over(ThemeSchemes.Of(presentation?.MasterTheme));
        }

        /// <summary>The page whose theme a page or chart follows where it overrides none, or null.</summary>
        private static IThemeable Followed(IThemeable themeable, IPresentation presentation) => themeable switch
        {
            IChart chart => chart.Slide,
            ISlide slide => slide.LayoutSlide,
            ILayoutSlide layout => layout.MasterSlide,
            INotesSlide notes => (notes.Presentation ?? presentation)?.MasterNotesSlideManager?.MasterNotesSlide,
            _ => null,
        };

        /// <summary>The override theme in force on a page or chart, or null. Read without making the
        /// page's theme manager, nor a slide's override theme: one not made yet holds none, or an
        /// empty one, which is in force nowhere.</summary>
        private static ITheme Overriding(IThemeable themeable) => themeable switch
        {
            IThemeManaged managed => managed.OwnThemeManager switch
            {
                BaseOverrideThemeManager own => own.InForce,
                IMasterThemeManager { IsOverrideThemeEnabled: true } master => master.OverrideTheme,
                IOverrideThemeManager { IsOverrideThemeEnabled: true } other => other.OverrideTheme,
                _ => null,
            },
            IOverrideThemeable own => own.ThemeManager is { IsOverrideThemeEnabled: true } manager ? manager.OverrideTheme : null,
            IMasterThemeable master => master.ThemeManager is { IsOverrideThemeEnabled: true } manager ? manager.OverrideTheme : null,
            _ => null,
        };
    }

    /// <summary>A page or chart that tells the theme manager it made, without making one (null
    /// where it made none).</summary>
    internal interface IThemeManaged
    {
        IThemeManager OwnThemeManager { get; }
    }

    /// <summary>The colour, font and format schemes of a theme in effect, each null where none
    /// applies.</summary>
    internal readonly partial record struct ThemeSchemes(IColorScheme Colors, IFontScheme Fonts, IFormatScheme Formats)
    {
        internal static ThemeSchemes Of(ITheme theme) =>
            theme == null ? default : new ThemeSchemes(theme.ColorScheme, theme.FontScheme, theme.FormatScheme);

        internal bool Complete => Colors != null && Fonts != null && Formats != null;

        /// <summary>These schemes where they are set, else those of the theme under them.</summary>
        internal ThemeSchemes Over(ThemeSchemes under) =>
            new ThemeSchemes(Colors ?? under.Colors, Fonts ?? under.Fonts, Formats ?? under.Formats);

        /// <summary>The face that a theme font stands for in the font scheme (see <see cref="ThemeFonts"/>).</summary>
        internal IFontData Face(IFontData font)
        {
            var fonts = Fonts;
            return fonts == null ? font : ThemeFonts.Face(font, () => ThemeFonts.Of(fonts.Minor, fonts.Major));
        }

        /// <summary>The schemes as they are now, or null where there are none.</summary>
        internal IThemeEffectiveData Effective()
        {
            if (Colors == null && Fonts == null && Formats == null) return null;
            var colors = Colors == null ? null : new ColorSchemeEffectiveData(Colors);
            return new ThemeEffectiveData(Formats, Fonts == null ? null : new FontSchemeEffectiveData(Fonts),
                                          colors == null ? null : _ => colors, Colors);
        }
    }

    /// <summary>A presentation's master theme stands on its own, in its presentation: a master that
    /// takes it as its override theme refers to it, and so does a copy of the master. A theme that
    /// a master brought from another presentation holds as its own lies on that master. Its extra colour
    /// schemes, made on first read, lie where it lies.</summary>
    [Shared]
    public partial class MasterTheme : IPart
    {
        /// <summary>The presentation whose master theme this is, the theme manager of the master
        /// that holds the theme as its own, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        [MadeOnRead] private IExtraColorSchemeCollection childExtraColorSchemes;

        public IExtraColorSchemeCollection ExtraColorSchemes =>
            childExtraColorSchemes ??
                Parts.Store(this, ref childExtraColorSchemes, MadeOnRead.Made(() => new ExtraColorSchemeCollection { Owner = this }));
    }

    /// <summary>
    /// An override theme: empty until one of its schemes is initialised, and again once cleared.
    /// A scheme initialised from a given scheme is a copy of that scheme; one initialised afresh or
    /// from the inherited theme is a copy of the inherited theme's (the theme in effect under the
    /// page or chart that holds it). So a change made to the override's schemes reaches
    /// only the page or chart that holds it, and every way of initialising a scheme leaves the
    /// theme no longer empty.
    /// </summary>
    public partial class OverrideTheme : IPart
    {
        private bool colorSet, fontSet, formatSet;

        /// <summary>The manager that holds the theme, and so the page or chart it lies on.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        /// <summary>The theme that this one overrides: the theme in effect under the page or chart
        /// whose manager holds it; the presentation's master theme for one that no page holds.</summary>
        internal ThemeSchemes Inherited =>
            (Owner as BaseThemeManager)?.Owner is IThemeable holder ? Theme.Under(holder) : ThemeSchemes.Of(Presentation?.MasterTheme);

        public new IColorScheme ColorScheme { get; private set => Parts.Store(this, ref field, value); }

        public new IFontScheme FontScheme { get; private set => Parts.Store(this, ref field, value); }

        public new IFormatScheme FormatScheme { get; private set => Parts.Store(this, ref field, value); }

        public bool IsEmpty => !(colorSet || fontSet || formatSet);

        public void InitColorScheme() => InitColorSchemeFromInherited();

        public void InitColorSchemeFrom(IColorScheme color_scheme)
        {
            ColorScheme = (color_scheme as ColorScheme)?.CopyFor(this);
            colorSet = true;
        }

        public void InitColorSchemeFromInherited() => InitColorSchemeFrom(Inherited.Colors);

        public void InitFontScheme() => InitFontSchemeFromInherited();

        public void InitFontSchemeFrom(IFontScheme font_scheme)
        {
            FontScheme = (font_scheme as FontScheme)?.CopyFor(this);
            fontSet = true;
        }

        public void InitFontSchemeFromInherited() => InitFontSchemeFrom(Inherited.Fonts);

        public void InitFormatScheme() => InitFormatSchemeFromInherited();

        public void InitFormatSchemeFrom(IFormatScheme format_scheme)
        {
            FormatScheme = format_scheme is FormatScheme own ? own.CopyFor(this) : format_scheme;
            formatSet = true;
        }

        public void InitFormatSchemeFromInherited() => InitFormatSchemeFrom(Inherited.Formats);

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
        [field: Link]
        internal IPresentationComponent Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = (IPresentationComponent)value; }

        public IThemeEffectiveData CreateThemeEffective() => Theme.InEffect(Owner as IThemeable).Effective();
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
        [field: Link]
        internal IExtraColorScheme AppliedColorScheme { get; private set; }

        public IOverrideTheme OverrideTheme
        {
            get
            {
                if (!overrideThemeSet)
                    return overrideTheme ??
                        Parts.Store(this, ref overrideTheme,
                                    MadeOnRead.Made(() => new OverrideTheme { Owner = this, Presentation = Owner?.Presentation }));
                return overrideTheme;
            }
            set
            {
                Parts.Store(this, ref overrideTheme, value);
                overrideThemeSet = true;
            }
        }

        public bool IsOverrideThemeEnabled => OverrideTheme is IOverrideTheme theme && !theme.IsEmpty;

        /// <summary>The override theme where it is in force, read without making it (one not made
        /// yet is empty).</summary>
        internal IOverrideTheme InForce => overrideTheme is { IsEmpty: false } theme ? theme : null;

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
        [field: Link]
        internal IExtraColorScheme AppliedColorScheme { get; private set; }

        public void ApplyColorScheme(IExtraColorScheme scheme) =>
            AppliedColorScheme = scheme ?? throw new ArgumentNullException(nameof(scheme));
    }
}
