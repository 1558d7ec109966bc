using System;
using System.Collections.Generic;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// What one page shows in its header, footer, date-time and slide-number placeholders, and the
    /// texts of the three that hold text. A null text is a text that was cleared. It lies with the
    /// manager that keeps it. The footer's and the date-time's text is one value: where the manager's
    /// page holds a placeholder of the kind (a slide, layout or master does), it is that
    /// placeholder's text, which a read gives and a set writes, and the page keeps none; else it is
    /// the page's own, which a placeholder made later shows (see <see cref="FooterTexts"/>).
    /// </summary>
    public sealed partial class HeaderFooterPage : IHolderOf
    {
        /// <summary>The manager whose page this is (told by the manager as it is made, loaded or
        /// copied).</summary>
        [NonSerialized] private object manager;

        object IHolderOf.Holder => manager;

        internal void Of(object keeper) => manager = keeper;

        public bool IsHeaderVisible { get; set; }
        public bool IsFooterVisible { get; set; }
        public bool IsSlideNumberVisible { get; set; }
        public bool IsDateTimeVisible { get; set; }
        public string HeaderText { get; set; }

        public string FooterText
        {
            get => Read(PlaceholderType.FOOTER, field);
            set => field = Written(PlaceholderType.FOOTER, value);
        }

        public string DateTimeText
        {
            get => Read(PlaceholderType.DATE_AND_TIME, field);
            set => field = Written(PlaceholderType.DATE_AND_TIME, value);
        }

        /// <summary>The placeholder of the type that holds the text, or null.</summary>
        private AutoShape Holding(PlaceholderType type) =>
            FooterTexts.Holding((manager as BaseSlideHeaderFooterManager)?.TextPage, type);

        private string Read(PlaceholderType type, string kept) => Holding(type) is { } shape ? shape.TextFrame.Text : kept;

        /// <summary>Writes the text into the placeholder where the page holds one; what the page
        /// keeps of it (nothing while the placeholder holds it).</summary>
        private string Written(PlaceholderType type, string text)
        {
            if (Holding(type) is not { } shape) return text;
            shape.TextFrame.Text = text;
            return null;
        }
    }

    /// <summary>A manager of one page: it keeps the page's footer, slide number and date-time, which
    /// a copy of the page takes over. It lies with its page (a manager made on its own, in none). A
    /// layout's or master's visibility is its flags; making its footer or date-time visible puts
    /// the placeholder on it where it holds none (where the table places a new page's), showing
    /// the text kept for it.</summary>
    public partial class BaseSlideHeaderFooterManager : BaseHeaderFooterManager, IBaseHeaderFooterManager, IHolderOf,
        IRestored, ICopied
    {
        public BaseSlideHeaderFooterManager() => Page.Of(this);

        public HeaderFooterPage Page { get; } = new HeaderFooterPage();

        void IRestored.Restored() => Page.Of(this);

        void ICopied.Copied() => Page.Of(this);

        object IHolderOf.Holder => Holder;

        /// <summary>The page the manager is of, or null.</summary>
        internal virtual object Holder => null;

        /// <summary>The page whose placeholders hold the footer's and date-time's text, or null.</summary>
        internal virtual BaseSlide TextPage => null;

        public virtual void SetFooterVisibility(bool is_visible)
        {
            Page.IsFooterVisible = is_visible;
            if (is_visible) Shown(PlaceholderType.FOOTER);
        }

        public virtual void SetSlideNumberVisibility(bool is_visible) => Page.IsSlideNumberVisible = is_visible;

        public virtual void SetDateTimeVisibility(bool is_visible)
        {
            Page.IsDateTimeVisible = is_visible;
            if (is_visible) Shown(PlaceholderType.DATE_AND_TIME);
        }

        public virtual void SetFooterText(string text) => Page.FooterText = text;
        public virtual void SetDateTimeText(string text) => Page.DateTimeText = text;
        public virtual bool IsFooterVisible => Page.IsFooterVisible;
        public virtual bool IsSlideNumberVisible => Page.IsSlideNumberVisible;
        public virtual bool IsDateTimeVisible => Page.IsDateTimeVisible;
        public IBaseHeaderFooterManager AsIBaseHeaderFooterManager => this;

        /// <summary>Puts the placeholder of the type on the text page where it holds none, showing
        /// the text kept for it (nothing without a text page).</summary>
        private protected void Shown(PlaceholderType type)
        {
            if (TextPage is not { } page) return;
            string kept = type switch
            {
                PlaceholderType.FOOTER => Page.FooterText,
                PlaceholderType.DATE_AND_TIME => Page.DateTimeText,
                _ => null,
            };
            PlaceholderLayouts.Show(page, type, kept);
        }
    }

    /// <summary>A manager of a notes or handout page, which has a header as well. It lies with the
    /// page that made it, which tells it so as it is made, loaded or copied.</summary>
    public partial class BaseHandoutNotesSlideHeaderFooterManager : BaseSlideHeaderFooterManager,
        IBaseHandoutNotesSlideHeaderFooterManag, IBaseSlideHeaderFooterManager
    {
        [NonSerialized] private BaseSlide page;

        internal void Of(BaseSlide holder) => page = holder;

        internal override object Holder => page;

        public void SetHeaderVisibility(bool is_visible) => Page.IsHeaderVisible = is_visible;
        public void SetHeaderText(string text) => Page.HeaderText = text;
        public bool IsHeaderVisible => Page.IsHeaderVisible;
        public IBaseSlideHeaderFooterManager AsIBaseSlideHeaderFooterManager => this;
    }

    /// <summary>
    /// The manager of one slide. The slide shows its footer, date-time and slide number in
    /// placeholders of its own: making one visible puts the placeholder on the slide (like its
    /// layout's, with the text kept for it), hiding it takes it off, and it is visible while the
    /// slide holds it, which is all that holds its visibility (the page's flags are left as they
    /// are). Its footer's and date-time's text is the one value of its page (see
    /// <see cref="HeaderFooterPage"/>).
    /// </summary>
    public partial class SlideHeaderFooterManager : BaseSlideHeaderFooterManager, ISlideHeaderFooterManager,
        IBaseSlideHeaderFooterManager
    {
        private readonly Slide slide;

        public SlideHeaderFooterManager() { }

        internal SlideHeaderFooterManager(Slide slide) => this.slide = slide;

        internal override object Holder => slide;

        internal override BaseSlide TextPage => slide;

        public IBaseSlideHeaderFooterManager AsIBaseSlideHeaderFooterManager => this;

        public override void SetFooterVisibility(bool is_visible)
        {
            if (slide == null) base.SetFooterVisibility(is_visible);
            else Show(PlaceholderType.FOOTER, is_visible);
        }

        public override void SetSlideNumberVisibility(bool is_visible)
        {
            if (slide == null) base.SetSlideNumberVisibility(is_visible);
            else Show(PlaceholderType.SLIDE_NUMBER, is_visible);
        }

        public override void SetDateTimeVisibility(bool is_visible)
        {
            if (slide == null) base.SetDateTimeVisibility(is_visible);
            else Show(PlaceholderType.DATE_AND_TIME, is_visible);
        }

        public override bool IsFooterVisible => Shows(PlaceholderType.FOOTER, base.IsFooterVisible);
        public override bool IsSlideNumberVisible => Shows(PlaceholderType.SLIDE_NUMBER, base.IsSlideNumberVisible);
        public override bool IsDateTimeVisible => Shows(PlaceholderType.DATE_AND_TIME, base.IsDateTimeVisible);

        private bool Shows(PlaceholderType type, bool otherwise) =>
            slide == null ? otherwise : PlaceholderLayouts.Held(slide, type, null) != null;

        /// <summary>Puts the placeholder on the slide, or takes it off (its text then kept by the
        /// page, see <see cref="FooterTexts.Left"/>).</summary>
        private void Show(PlaceholderType type, bool visible)
        {
            if (visible) Shown(type);
            else PlaceholderLayouts.Hide(slide, type);
        }
    }

    /// <summary>The manager of one notes slide: the slide's placeholders and the header.</summary>
    public class NotesSlideHeaderFooterManager : BaseHandoutNotesSlideHeaderFooterManager, INotesSlideHeaderFooterManager
    {
        public IBaseHandoutNotesSlideHeaderFooterManag AsIBaseHandoutNotesSlideHeaderFooterManag => this;
    }

    /// <summary>The manager of the handout master: its page's placeholders and the header.</summary>
    public class MasterHandoutSlideHeaderFooterManager : BaseHandoutNotesSlideHeaderFooterManager,
        IMasterHandoutSlideHeaderFooterManager
    {
        public IBaseHandoutNotesSlideHeaderFooterManag AsIBaseHandoutNotesSlideHeaderFooterManag => this;
    }

    /// <summary>
    /// A manager of a page that other pages follow (a layout or a master): the "and child"
    /// methods set its own page and the page of every child, which are the managers it reaches
    /// and those in Children.
    /// </summary>
    public abstract partial class ParentSlideHeaderFooterManager : BaseSlideHeaderFooterManager, IBaseSlideHeaderFooterManager
    {
        public List<IBaseSlideHeaderFooterManager> Children { get; } = new List<IBaseSlideHeaderFooterManager>();

        /// <summary>The managers of the pages that follow this one.</summary>
        protected abstract IEnumerable<IBaseSlideHeaderFooterManager> Followers { get; }

        private IEnumerable<IBaseSlideHeaderFooterManager> Reached => Children.Concat(Followers);

        public IBaseSlideHeaderFooterManager AsIBaseSlideHeaderFooterManager => this;

        public void SetFooterAndChildFootersVisibility(bool is_visible) =>
            HeaderFooterReach.Slides(this, Reached, m => m.SetFooterVisibility(is_visible));
        public void SetSlideNumberAndChildSlideNumbersVisibility(bool is_visible) =>
            HeaderFooterReach.Slides(this, Reached, m => m.SetSlideNumberVisibility(is_visible));
        public void SetDateTimeAndChildDateTimesVisibility(bool is_visible) =>
            HeaderFooterReach.Slides(this, Reached, m => m.SetDateTimeVisibility(is_visible));
        public void SetFooterAndChildFootersText(string text) =>
            HeaderFooterReach.Slides(this, Reached, m => m.SetFooterText(text));
        public void SetDateTimeAndChildDateTimesText(string text) =>
            HeaderFooterReach.Slides(this, Reached, m => m.SetDateTimeText(text));
    }

    /// <summary>The manager of one layout slide, which the slides of the layout follow.</summary>
    public partial class LayoutSlideHeaderFooterManager : ParentSlideHeaderFooterManager, ILayoutSlideHeaderFooterManager
    {
        private readonly LayoutSlide layout;

        public LayoutSlideHeaderFooterManager() { }

        public LayoutSlideHeaderFooterManager(LayoutSlide layout) => this.layout = layout;

        internal override object Holder => layout;

        internal override BaseSlide TextPage => layout;

        protected override IEnumerable<IBaseSlideHeaderFooterManager> Followers => HeaderFooterReach.Managers(layout?.Depending());
    }

    /// <summary>The manager of one master slide, which its layouts and their slides follow.</summary>
    public partial class MasterSlideHeaderFooterManager : ParentSlideHeaderFooterManager, IMasterSlideHeaderFooterManager
    {
        private readonly MasterSlide master;

        public MasterSlideHeaderFooterManager() { }

        public MasterSlideHeaderFooterManager(MasterSlide master) => this.master = master;

        internal override object Holder => master;

        internal override BaseSlide TextPage => master;

        protected override IEnumerable<IBaseSlideHeaderFooterManager> Followers =>
            master == null ? Enumerable.Empty<IBaseSlideHeaderFooterManager>()
                : master.Layouts.Select(l => (IBaseSlideHeaderFooterManager)l.HeaderFooterManager)
                    .Concat(HeaderFooterReach.Managers(master.Depending()));
    }

    /// <summary>
    /// The manager of the notes master. Its children are the managers of the notes slides of its
    /// presentation, and those in Children; the "and child" methods set the master's page and every
    /// notes slide's, the header included.
    /// </summary>
    public partial class MasterNotesSlideHeaderFooterManager : BaseHandoutNotesSlideHeaderFooterManager,
        IBaseHeaderFooterManager, IBaseHandoutNotesSlideHeaderFooterManag, IBaseSlideHeaderFooterManager,
        IMasterNotesSlideHeaderFooterManager
    {
        public List<IBaseHandoutNotesSlideHeaderFooterManag> Children { get; } =
            new List<IBaseHandoutNotesSlideHeaderFooterManag>();
        public IBaseHandoutNotesSlideHeaderFooterManag AsIBaseHandoutNotesSlideHeaderFooterManag => this;

        /// <summary>The managers of the notes pages of the master's presentation, which follow it.</summary>
        private IEnumerable<IBaseHandoutNotesSlideHeaderFooterManag> Followers
        {
            get
            {
                if ((Holder as MasterNotesSlide)?.Presentation is not { } deck) yield break;
                foreach (ISlide slide in deck.Zeduva)
                    if (slide.NotesSlideManager.NotesSlide?.HeaderFooterManager is IBaseHandoutNotesSlideHeaderFooterManag manager)
                        yield return manager;
            }
        }

        private List<IBaseHandoutNotesSlideHeaderFooterManag> Reached => Children.Concat(Followers).Distinct().ToList();

        public void SetHeaderAndChildHeadersVisibility(bool is_visible) =>
            HeaderFooterReach.Notes(this, Reached, m => m.SetHeaderVisibility(is_visible));
        public void SetHeaderAndChildHeadersText(string text) =>
            HeaderFooterReach.Notes(this, Reached, m => m.SetHeaderText(text));
        public void SetFooterAndChildFootersVisibility(bool is_visible) =>
            HeaderFooterReach.Notes(this, Reached, m => m.SetFooterVisibility(is_visible));
        public void SetSlideNumberAndChildSlideNumbersVisibility(bool is_visible) =>
            HeaderFooterReach.Notes(this, Reached, m => m.SetSlideNumberVisibility(is_visible));
        public void SetDateTimeAndChildDateTimesVisibility(bool is_visible) =>
            HeaderFooterReach.Notes(this, Reached, m => m.SetDateTimeVisibility(is_visible));
        public void SetFooterAndChildFootersText(string text) =>
            HeaderFooterReach.Notes(this, Reached, m => m.SetFooterText(text));
        public void SetDateTimeAndChildDateTimesText(string text) =>
            HeaderFooterReach.Notes(this, Reached, m => m.SetDateTimeText(text));
    }

    /// <summary>
    /// The manager of the whole presentation, which it lies in. It has no page; Page keeps the
    /// flags and the header text last set on all slides, but no footer or date-time text: those are
    /// the pages' own (see <see cref="HeaderFooterPage"/>), and a copy kept here would outlive an
    /// edit or a replace of theirs. Its managers are those of the pages it reaches (slides, layouts,
    /// masters, notes pages): the footer, slide-number and date-time methods reach all of them, the
    /// header methods the notes and handout pages, which alone have a header.
    /// </summary>
    public partial class PresentationHeaderFooterManager : BaseHeaderFooterManager, IBaseHeaderFooterManager,
        IPresentationHeaderFooterManager, IHolderOf, IRestored, ICopied
    {
        public HeaderFooterPage Page { get; } = new HeaderFooterPage();
        public bool IsVisibleOnAllTitleZeduva { get; private set; }
        public List<IBaseSlideHeaderFooterManager> Managers { get; } = new List<IBaseSlideHeaderFooterManager>();

        private readonly IPresentation presentation;

        public PresentationHeaderFooterManager() => Page.Of(this);

        public PresentationHeaderFooterManager(IPresentation presentation) : this() => this.presentation = presentation;

        object IHolderOf.Holder => presentation;

        void IRestored.Restored() => Page.Of(this);

        void ICopied.Copied() => Page.Of(this);

        /// <summary>The managers in Managers, then those of every page of the presentation: its
        /// slides and their notes, its layouts and masters, the notes and handout masters.</summary>
        private List<IBaseSlideHeaderFooterManager> Reached
        {
            get
            {
                var reached = new List<IBaseSlideHeaderFooterManager>(Managers);
                if (presentation == null) return reached;
                foreach (ISlide slide in presentation.Zeduva)
                {
                    reached.Add(slide.HeaderFooterManager);
                    if (slide.NotesSlideManager?.NotesSlide is INotesSlide notes) reached.Add(notes.HeaderFooterManager);
                }
                foreach (ILayoutSlide layout in presentation.LayoutZeduva) reached.Add(layout.HeaderFooterManager);
                foreach (IMasterSlide master in presentation.Masters) reached.Add(master.HeaderFooterManager);
                if (presentation.MasterNotesSlideManager?.MasterNotesSlide is IMasterNotesSlide notesMaster)
                    reached.Add(notesMaster.HeaderFooterManager);
                if (presentation.MasterHandoutSlideManager?.MasterHandoutSlide is IMasterHandoutSlide handout)
                    reached.Add(handout.HeaderFooterManager);
                reached.RemoveAll(m => m == null);
                return reached;
            }
        }

        public IBaseHeaderFooterManager AsIBaseHeaderFooterManager => this;

        public void SetAllHeadersVisibility(bool is_visible)
        {
            Page.IsHeaderVisible = is_visible;
            foreach (var m in Reached) (m as IBaseHandoutNotesSlideHeaderFooterManag)?.SetHeaderVisibility(is_visible);
        }

        public void SetAllHeadersText(string text)
        {
            Page.HeaderText = text;
            foreach (var m in Reached) (m as IBaseHandoutNotesSlideHeaderFooterManag)?.SetHeaderText(text);
        }

        public void SetAllFootersVisibility(bool is_visible)
        {
            Page.IsFooterVisible = is_visible;
            foreach (var m in Reached) m.SetFooterVisibility(is_visible);
        }

        public void SetAllSlideNumbersVisibility(bool is_visible)
        {
            Page.IsSlideNumberVisible = is_visible;
            foreach (var m in Reached) m.SetSlideNumberVisibility(is_visible);
        }

        public void SetAllDateTimesVisibility(bool is_visible)
        {
            Page.IsDateTimeVisible = is_visible;
            foreach (var m in Reached) m.SetDateTimeVisibility(is_visible);
        }

        public void SetAllFootersText(string text)
        {
            foreach (var m in Reached) m.SetFooterText(text);
        }

        public void SetAllDateTimesText(string text)
        {
            foreach (var m in Reached) m.SetDateTimeText(text);
        }

        public void SetVisibilityOnAllTitleZeduva(bool is_visible) => IsVisibleOnAllTitleZeduva = is_visible;
    }

    /// <summary>
    /// How the footer's and the date-time's text of a page (a slide, layout or master) stays one
    /// value as placeholders come and go (see <see cref="HeaderFooterPage"/>): the text is the
    /// placeholder's while the page holds one of the kind (the first that lies on the page itself, an
    /// auto shape), else the page's manager's. Whatever takes the placeholder off (hiding it, a
    /// shape removed, the shapes cleared) leaves its text with the manager, for the placeholder
    /// shown later; a placeholder of the kind put on a page that holds none (shown, or a clone
    /// added) holds the text from then on, and the manager keeps none. An empty text is kept as
    /// none, which a placeholder shows alike.
    /// </summary>
    internal static class FooterTexts
    {
        private static bool OfText(PlaceholderType type) => type is PlaceholderType.FOOTER or PlaceholderType.DATE_AND_TIME;

        /// <summary>The page's placeholder of the type that holds its text, or null.</summary>
        internal static AutoShape Holding(BaseSlide page, PlaceholderType type) =>
            PlaceholderLayouts.Held(page, type, null) as AutoShape;

        /// <summary>After the shapes were taken off the page: the text of each kind whose
        /// placeholder left, where the page holds no other, goes to the manager (made for it only
        /// where there is a text to keep).</summary>
        internal static void Left(BaseSlide page, IReadOnlyList<IShape> shapes)
        {
            if (page == null) return;
            foreach (var type in new[] { PlaceholderType.FOOTER, PlaceholderType.DATE_AND_TIME })
            {
                var gone = shapes.OfType<AutoShape>().FirstOrDefault(shape => shape.Placeholder?.Type == type);
                if (gone == null || Holding(page, type) != null) continue;
                string text = gone.TextFrame.Text;
                if (string.IsNullOrEmpty(text)) text = null;
                if (page.HeaderFooterTexts(text != null) is { } kept) Keep(kept, type, text);
            }
        }

        /// <summary>Before the shape is put on the page: a placeholder of a kind that the page holds
        /// none of takes the text over from then on, so the manager keeps none.</summary>
        internal static void Arriving(BaseSlide page, IShape shape)
        {
            if (page == null || shape is not AutoShape { Placeholder: { } placeholder } || !OfText(placeholder.Type) ||
                Holding(page, placeholder.Type) != null)
                return;
            if (page.HeaderFooterTexts(false) is { } kept) Keep(kept, placeholder.Type, null);
        }

        /// <summary>Sets what the page keeps, which it holds no placeholder of the kind for.</summary>
        private static void Keep(HeaderFooterPage kept, PlaceholderType type, string text)
        {
            if (type == PlaceholderType.FOOTER) kept.FooterText = text;
            else kept.DateTimeText = text;
        }
    }

    /// <summary>How an "and child" method reaches the owner's page and then its children's.</summary>
    internal static class HeaderFooterReach
    {
        internal static void Slides(IBaseSlideHeaderFooterManager owner, IEnumerable<IBaseSlideHeaderFooterManager> children,
            System.Action<IBaseSlideHeaderFooterManager> set)
        {
            set(owner);
            foreach (var child in children.ToList()) set(child);
        }

        /// <summary>The header and footer managers of slides (none for null).</summary>
        internal static IEnumerable<IBaseSlideHeaderFooterManager> Managers(IEnumerable<ISlide> slides) =>
            slides?.Select(slide => (IBaseSlideHeaderFooterManager)slide.HeaderFooterManager)
            ?? Enumerable.Empty<IBaseSlideHeaderFooterManager>();

        internal static void Notes(IBaseHandoutNotesSlideHeaderFooterManag owner,
            List<IBaseHandoutNotesSlideHeaderFooterManag> children, System.Action<IBaseHandoutNotesSlideHeaderFooterManag> set)
        {
            set(owner);
            foreach (var child in children) set(child);
        }
    }
}
