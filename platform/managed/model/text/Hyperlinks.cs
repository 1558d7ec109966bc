using System.Collections.Generic;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// One hyperlink: what it does, where it leads and how it shows. The predefined hyperlinks are
    /// new objects on every read; two hyperlinks are equal when they do the same thing to the same
    /// target.
    /// </summary>
    public partial class Hyperlink : PVIObject, ISlideComponent, IPresentationComponent, IHyperlink
    {
        public Hyperlink()
        {
        }

        /// <summary>A hyperlink to an external address; a null address leads nowhere.</summary>
        public Hyperlink(string url)
        {
            ActionType = url == null ? HyperlinkActionType.NO_ACTION : HyperlinkActionType.HYPERLINK;
            ExternalUrl = url;
        }

        /// <summary>A jump to a slide of the presentation.</summary>
        public Hyperlink(ISlide slide)
        {
            Decks.RefuseGone(null, slide, null, nameof(slide));
            ActionType = HyperlinkActionType.JUMP_SPECIFIC_SLIDE;
            TargetSlide = slide;
        }

        /// <summary>A copy of another hyperlink with its own frame, tooltip and display flags.</summary>
        public Hyperlink(Hyperlink source, string targetFrame, string tooltip, bool history,
            bool stopSoundsOnClick, bool highlightClick)
        {
            if (source == null) throw new System.ArgumentNullException(nameof(source));
            ActionType = source.ActionType;
            ExternalUrl = source.ExternalUrl;
            TargetSlide = source.TargetSlide;
            Sound = source.Sound;
            ColorSource = source.ColorSource;
            MacroName = source.MacroName;
            TargetFrame = targetFrame;
            Tooltip = tooltip;
            History = history;
            StopSoundOnClick = stopSoundsOnClick;
            HighlightClick = highlightClick;
        }

        public HyperlinkActionType ActionType { get; set; } = HyperlinkActionType.NO_ACTION;
        public string ExternalUrl { get; set; }
        [SavedAsBefore("Hyperlink.TargetSlide")] private ISlide targetSlide;

        /// <summary>The slide a jump leads to, while the deck holds it: a jump to a removed slide
        /// leads nowhere.</summary>
        public ISlide TargetSlide
        {
            get => Links.Read(this, targetSlide);
            set => targetSlide = value;
        }

        /// <summary>The slide the jump was set to lead to, wherever it lies now.</summary>
        internal ISlide LinkedSlide => targetSlide;

        public string TargetFrame { get; set; }
        public string Tooltip { get; set; }
        public bool History { get; set; }
        public bool HighlightClick { get; set; }
        public bool StopSoundOnClick { get; set; }
        [SavedAsBefore("Hyperlink.Sound")] private IAudio sound;

        public IAudio Sound
        {
            get => Links.Read(this, sound);
            set => MediaUses.Store(this, ref sound, value);
        }

        /// <summary>The clip the jump was set to play, wherever it lies now.</summary>
        internal IAudio LinkedSound => sound;
        public HyperlinkColorSource ColorSource { get; set; } = HyperlinkColorSource.STYLES;

        /// <summary>The macro that a macro hyperlink starts.</summary>
        public string MacroName { get; set; }

        public bool Equals(IHyperlink hlink)
        {
            return hlink is Hyperlink other && other.ActionType == ActionType && other.ExternalUrl == ExternalUrl
                && ReferenceEquals(other.TargetSlide, TargetSlide) && other.TargetFrame == TargetFrame
                && other.MacroName == MacroName;
        }

        /// <summary>Whether two hyperlinks (or none) are alike in everything a user can read of them,
        /// not only in what they do to which target (as <see cref="Equals(IHyperlink)"/> says): the
        /// tooltip, history, highlight, stop-sound flag, colour source and sound too.</summary>
        internal static bool Alike(IHyperlink one, IHyperlink other) =>
            ReferenceEquals(one, other) || one is Hyperlink a && other is Hyperlink b && a.Equals(b) && a.Tooltip == b.Tooltip &&
            a.History == b.History && a.HighlightClick == b.HighlightClick && a.StopSoundOnClick == b.StopSoundOnClick &&
            a.ColorSource == b.ColorSource && ReferenceEquals(a.Sound, b.Sound);

        public static Hyperlink NoAction => Acting(HyperlinkActionType.NO_ACTION);
        public static Hyperlink Media => Acting(HyperlinkActionType.START_STOP_MEDIA);
        public static Hyperlink NextSlide => Acting(HyperlinkActionType.JUMP_NEXT_SLIDE);
        public static Hyperlink PreviousSlide => Acting(HyperlinkActionType.JUMP_PREVIOUS_SLIDE);
        public static Hyperlink FirstSlide => Acting(HyperlinkActionType.JUMP_FIRST_SLIDE);
        public static Hyperlink LastSlide => Acting(HyperlinkActionType.JUMP_LAST_SLIDE);
        public static Hyperlink LastVievedSlide => Acting(HyperlinkActionType.JUMP_LAST_VIEWED_SLIDE);
        public static Hyperlink EndShow => Acting(HyperlinkActionType.JUMP_END_SHOW);

        private static Hyperlink Acting(HyperlinkActionType action) => new Hyperlink { ActionType = action };
    }

    /// <summary>
    /// Sets and removes the click and mouse-over hyperlinks of one container; a set method returns
    /// the hyperlink it set, which lies where the container lies.
    /// </summary>
    public partial class HyperlinkManager : IHyperlinkManager, IHolderOf
    {
        object IHolderOf.Holder => Owner;

        public HyperlinkManager()
        {
        }

        public HyperlinkManager(IHyperlinkContainer owner)
        {
            Owner = owner;
        }

        /// <summary>The container whose hyperlinks this manager keeps.</summary>
        [field: Link]
        public IHyperlinkContainer Owner { get; set; }

        private IHyperlink click, mouseOver;

        /// <summary>The owner's hyperlink on a click (this manager's own while it has no owner).</summary>
        public IHyperlink HyperlinkClick
        {
            get => Owner != null ? Owner.HyperlinkClick : click;
            set { if (Owner != null) Owner.HyperlinkClick = value; else Parts.Store(this, ref click, value); }
        }

        public IHyperlink HyperlinkMouseOver
        {
            get => Owner != null ? Owner.HyperlinkMouseOver : mouseOver;
            set { if (Owner != null) Owner.HyperlinkMouseOver = value; else Parts.Store(this, ref mouseOver, value); }
        }

        public IHyperlink SetExternalHyperlinkClick(string url) => HyperlinkClick = new Hyperlink(url) { Owner = Owner };
        public IHyperlink SetInternalHyperlinkClick(ISlide targetSlide) => HyperlinkClick = new Hyperlink(targetSlide) { Owner = Owner };
        public void RemoveHyperlinkClick() => HyperlinkClick = null;
        public IHyperlink SetExternalHyperlinkMouseOver(string url) => HyperlinkMouseOver = new Hyperlink(url) { Owner = Owner };
        public IHyperlink SetInternalHyperlinkMouseOver(ISlide targetSlide) => HyperlinkMouseOver = new Hyperlink(targetSlide) { Owner = Owner };
        public void RemoveHyperlinkMouseOver() => HyperlinkMouseOver = null;

        public IHyperlink SetMacroHyperlinkClick(string macroName) =>
            HyperlinkClick = new Hyperlink { ActionType = HyperlinkActionType.START_MACRO, MacroName = macroName, Owner = Owner };
    }

    /// <summary>
    /// The hyperlinks of a presentation, slide or text frame: the containers whose managers hold a
    /// click, a mouse-over or either hyperlink, in document order. Under a slide that is each shape
    /// that <see cref="Tree.Shapes"/> reaches, then the portions of its text frames as the text frame
    /// walk finds them (an auto shape's, a table's cells' row by row, a diagram's nodes', a chart's
    /// overriding frames), then the shapes in it (a group's, those drawn over a chart, those that
    /// draw a diagram's nodes, a summary zoom's sections), as deep as they go; after the shapes, the
    /// portions of the text frames the page holds itself (a notes page's notes text); a text frame's
    /// are its portions'. The queries lie where what they query lies.
    /// </summary>
    public partial class HyperlinkQueries : IHyperlinkQueries, IPart
    {
        /// <summary>The presentation, slide or text frame whose hyperlinks these are, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        private readonly System.Func<IEnumerable<IHyperlinkContainer>> containers;
        private readonly System.Func<IEnumerable<ITextFrame>> frames;

        public HyperlinkQueries() { }

        /// <summary>The queries of the containers that `containers` gives (the shapes of a slide or
        /// of every slide of a presentation) and of all under them, then of the portions of the text
        /// frames that `frames` gives (those a page holds itself), besides the managers in
        /// Managers.</summary>
        internal HyperlinkQueries(System.Func<IEnumerable<IHyperlinkContainer>> containers,
                                  System.Func<IEnumerable<ITextFrame>> frames = null) =>
            (this.containers, this.frames) = (containers, frames);

        public List<HyperlinkManager> Managers { get; } = new List<HyperlinkManager>();

        private IEnumerable<HyperlinkManager> All =>
            Managers.Concat(Under(containers?.Invoke() ?? Enumerable.Empty<IHyperlinkContainer>())
                            .Concat((frames?.Invoke() ?? Enumerable.Empty<ITextFrame>()).SelectMany(PortionsOf))
                            .Select(container => container.HyperlinkManager).OfType<HyperlinkManager>());

        /// <summary>The containers and all under them, in document order: a shape, then the portions
        /// of its own text, then the shapes in it.</summary>
        private static IEnumerable<IHyperlinkContainer> Under(IEnumerable<IHyperlinkContainer> containers) =>
            Tree.PreOrder(containers, container => container is IShape shape ? Tree.Within(shape) : Enumerable.Empty<IShape>())
                .SelectMany(container => container is IShape shape
                                ? Util.TextFrames.Own(shape).SelectMany(PortionsOf).Prepend(shape)
                                : new[] { container });

        /// <summary>The formats of a text's portions, which carry the text's hyperlinks.</summary>
        internal static IEnumerable<IHyperlinkContainer> PortionsOf(ITextFrame text) =>
            text == null ? Enumerable.Empty<IHyperlinkContainer>()
                         : text.Paragraphs.Cast<IParagraph>().SelectMany(paragraph => paragraph.Portions.Cast<IPortion>())
                               .Select(portion => portion.PortionFormat).OfType<IHyperlinkContainer>();

        public IList<IHyperlinkContainer> GetHyperlinkClicks() => Owners(m => m.HyperlinkClick != null);
        public IList<IHyperlinkContainer> GetHyperlinkMouseOvers() => Owners(m => m.HyperlinkMouseOver != null);

        public IList<IHyperlinkContainer> GetAnyHyperlinks() =>
            Owners(m => m.HyperlinkClick != null || m.HyperlinkMouseOver != null);

        public void RemoveAllHyperlinks()
        {
            foreach (var manager in All.ToList())
            {
                manager.RemoveHyperlinkClick();
                manager.RemoveHyperlinkMouseOver();
            }
        }

        private IList<IHyperlinkContainer> Owners(System.Func<HyperlinkManager, bool> holds) =>
            All.Where(holds).Select(m => m.Owner).ToList();
    }
}
