using Zelkor.Zeduva.Theme;

namespace Zelkor.Zeduva
{
    /// <summary>A slide's speaker notes: the notes text frame, on a page of its own that names the
    /// slide it annotates and is in that slide's presentation. A copy of the slide has a copy of its
    /// notes. It lies where its slide lies; once its slide's manager removed it, under what was
    /// removed.</summary>
    public partial class NotesSlide : BaseSlide, INotesSlide, IOverrideThemeable, IRestored, ICopied, IHeldItem, Theme.IThemeManaged
    {
        object IHeldItem.Collection => ParentSlide;

        [System.NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        public NotesSlide() => Holds();

        public NotesSlide(ISlide parentSlide) : this()
        {
            ParentSlide = parentSlide;
            Presentation = parentSlide?.Presentation;
        }

        public INotesSlideHeaderFooterManager HeaderFooterManager { get; set => Parts.Store(this, ref field, value); }
            = new NotesSlideHeaderFooterManager();

        void IRestored.Restored() => Holds();

        void ICopied.Copied() => Holds();

        /// <summary>Tells the header and footer manager that it lies on this page.</summary>
        private void Holds() => (HeaderFooterManager as BaseHandoutNotesSlideHeaderFooterManager)?.Of(this);

        [MadeOnRead] private ITextFrame notesTextFrame;

        public ITextFrame NotesTextFrame =>
            notesTextFrame ?? Parts.Store(this, ref notesTextFrame, MadeOnRead.Made(() => new TextFrame(this)));

        [MadeOnRead] private IOverrideThemeManager themeManager;

        IThemeManager Theme.IThemeManaged.OwnThemeManager => themeManager;

        public IOverrideThemeManager ThemeManager
        {
            get => themeManager ?? Parts.Store(this, ref themeManager, MadeOnRead.Made(() => new NotesSlideThemeManager { Owner = this }));
            set => Parts.Store(this, ref themeManager, value);
        }

        public ISlide ParentSlide { get; }

        public IBaseSlide AsIBaseSlide => this;

        public IOverrideThemeable AsIOverrideThemeable => this;
    }

    /// <summary>A slide's notes: none until AddNotesSlide makes the notes slide, which later calls
    /// give back unchanged; RemoveNotesSlide takes it away. It lies where its slide lies.</summary>
    public partial class NotesSlideManager : INotesSlideManager, IHolderOf
    {
        private readonly ISlide parentSlide;
        [Holds] private INotesSlide notes;

        object IHolderOf.Holder => parentSlide;

        public NotesSlideManager() { }

        public NotesSlideManager(ISlide parentSlide) => this.parentSlide = parentSlide;

        public INotesSlide AddNotesSlide() => notes ?? Parts.Store(this, ref notes, new NotesSlide(parentSlide));

        /// <summary>Takes the notes page away, with the clips it alone used (see <see cref="MediaUses"/>).</summary>
        public void RemoveNotesSlide()
        {
            var removed = notes;
            if (removed is IHeldItem held) held.TakenOut = true;
            Parts.Store(this, ref notes, null);
        }

        public INotesSlide NotesSlide => notes;
    }

    /// <summary>The master of the notes pages, with the text style of the notes. It lies in its
    /// presentation; once its manager removed it, under what was removed.</summary>
    [Shared]
    public partial class MasterNotesSlide : BaseSlide, IMasterNotesSlide, IMasterThemeable, IRestored, ICopied, IHeldItem, Theme.IThemeManaged
    {
        object IHeldItem.Collection => Presentation;

        [System.NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        public MasterNotesSlide() => Holds();

        public IMasterNotesSlideHeaderFooterManager HeaderFooterManager { get; set => Parts.Store(this, ref field, value); }
            = new MasterNotesSlideHeaderFooterManager();

        void IRestored.Restored() => Holds();

        void ICopied.Copied() => Holds();

        /// <summary>Tells the header and footer manager that it lies on this page.</summary>
        private void Holds() => (HeaderFooterManager as BaseHandoutNotesSlideHeaderFooterManager)?.Of(this);

        [MadeOnRead] private IMasterThemeManager themeManager;

        IThemeManager Theme.IThemeManaged.OwnThemeManager => themeManager;

        public IMasterThemeManager ThemeManager
        {
            get => themeManager ?? Parts.Store(this, ref themeManager, MadeOnRead.Made(() => new MasterThemeManager { Owner = this }));
            set => Parts.Store(this, ref themeManager, value);
        }

        [MadeOnRead] private ITextStyle notesStyle;

        public ITextStyle NotesStyle => notesStyle ?? Parts.Store(this, ref notesStyle, MadeOnRead.Made(() => new TextStyle(this)));

        /// <summary>The notes style where it is made, else null.</summary>
        internal ITextStyle OwnNotesStyle => notesStyle;

        public IBaseSlide AsIBaseSlide => this;

        public IMasterThemeable AsIMasterThemeable => this;
    }

    /// <summary>A presentation's notes master: none until SetDefaultMasterNotesSlide sets one up,
    /// which later calls give back unchanged; RemoveMasterNotesSlide takes it away.</summary>
    public partial class MasterNotesSlideManager : IMasterNotesSlideManager, IHolderOf, IRestored
    {
        private IMasterNotesSlide master;

        /// <summary>The presentation whose notes master this is, which it and its master lie in.</summary>
        internal IPresentation Deck;

        object IHolderOf.Holder => Deck;

        /// <summary>The master, set up where there is none. (The link holds it: its deck reaches it
        /// through the link.)</summary>
        public IMasterNotesSlide SetDefaultMasterNotesSlide()
        {
            if (master != null) return master;
            master = new global::Zelkor.Zeduva.MasterNotesSlide { Name = "Notes Master", Presentation = Deck };
            Reach.Stored(this, null, master);
            return master;
        }

        public void RemoveMasterNotesSlide()
        {
            var removed = master;
            if (removed is IHeldItem held) held.TakenOut = true;
            master = null;
            Reach.Stored(this, removed, null);
        }

        public IMasterNotesSlide MasterNotesSlide => master;

        /// <summary>A master of a form whose managers knew no presentation, and so set up masters
        /// that named none, lies in the manager's presentation: told as the manager restores
        /// itself, before its master and what the master holds do (a load read them after it), so
        /// that they count their identifiers in that presentation.</summary>
        void IRestored.Restored() => (master as BaseSlide)?.LiesIn(Deck);
    }

    /// <summary>The master of the handout pages. It lies in its presentation; once its manager
    /// removed it, under what was removed.</summary>
    [Shared]
    public partial class MasterHandoutSlide : BaseSlide, IMasterHandoutSlide, IMasterThemeable, IRestored, ICopied, IHeldItem, Theme.IThemeManaged
    {
        object IHeldItem.Collection => Presentation;

        [System.NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        public MasterHandoutSlide() => Holds();

        public IMasterHandoutSlideHeaderFooterManager HeaderFooterManager { get; set => Parts.Store(this, ref field, value); }
            = new MasterHandoutSlideHeaderFooterManager();

        void IRestored.Restored() => Holds();

        void ICopied.Copied() => Holds();

        /// <summary>Tells the header and footer manager that it lies on this page.</summary>
        private void Holds() => (HeaderFooterManager as BaseHandoutNotesSlideHeaderFooterManager)?.Of(this);

        [MadeOnRead] private IMasterThemeManager themeManager;

        IThemeManager Theme.IThemeManaged.OwnThemeManager => themeManager;

        public IMasterThemeManager ThemeManager
        {
            get => themeManager ?? Parts.Store(this, ref themeManager, MadeOnRead.Made(() => new MasterThemeManager { Owner = this }));
            set => Parts.Store(this, ref themeManager, value);
        }

        public IBaseSlide AsIBaseSlide => this;

        public IMasterThemeable AsIMasterThemeable => this;
    }

    /// <summary>A presentation's handout master: none until SetDefaultMasterHandoutSlide sets one
    /// up, which later calls give back unchanged; RemoveMasterHandoutSlide takes it away.</summary>
    public partial class MasterHandoutSlideManager : IMasterHandoutSlideManager, IHolderOf, IRestored
    {
        private IMasterHandoutSlide master;

        /// <summary>The presentation whose handout master this is, which it and its master lie in.</summary>
        internal IPresentation Deck;

        object IHolderOf.Holder => Deck;

        /// <summary>The master, set up where there is none. (The link holds it: its deck reaches it
        /// through the link.)</summary>
        public IMasterHandoutSlide SetDefaultMasterHandoutSlide()
        {
            if (master != null) return master;
            master = new global::Zelkor.Zeduva.MasterHandoutSlide { Name = "Handout Master", Presentation = Deck };
            Reach.Stored(this, null, master);
            return master;
        }

        public void RemoveMasterHandoutSlide()
        {
            var removed = master;
            if (removed is IHeldItem held) held.TakenOut = true;
            master = null;
            Reach.Stored(this, removed, null);
        }

        public IMasterHandoutSlide MasterHandoutSlide => master;

        /// <summary>A master of a form whose managers knew no presentation, and so set up masters
        /// that named none, lies in the manager's presentation: told as the manager restores
        /// itself, before its master and what the master holds do (a load read them after it), so
        /// that they count their identifiers in that presentation.</summary>
        void IRestored.Restored() => (master as BaseSlide)?.LiesIn(Deck);
    }
}
