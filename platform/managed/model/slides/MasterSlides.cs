using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.IO;
using System.Linq;
using Zelkor.Zeduva.Theme;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A master slide of the model with the layouts under it; in a presentation, it is in that
    /// presentation. The slides whose layout is under it depend on it. Applying an external theme
    /// reads no theme file: it changes nothing and gives the master itself (a file that cannot be
    /// opened is refused). A clone holds copies of
    /// its content and of its layouts. Its slide id is drawn from the presentation it joins, as
    /// its layouts' are (see <see cref="Presentation.DrawPageId"/>); a clone draws anew.
    /// </summary>
    [Shared]
    public partial class MasterSlide : BaseSlide, IMasterSlide, IMasterThemeable, ICopied, IHeldItem, Theme.IThemeManaged
    {
        public MasterSlide() => Layouts = new MasterLayoutSlideCollection(this);

        /// <summary>A master lies where the presentation's layouts that list its own lie; one that
        /// its presentation's masters took out lies under what the deck removed.</summary>
        object IHeldItem.Collection => global;

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        internal MasterLayoutSlideCollection Layouts { get; }

        [Link] private GlobalLayoutSlideCollection global;

        /// <summary>The layouts of the presentation that holds the master, or null.</summary>
        internal GlobalLayoutSlideCollection Global
        {
            get => global;
            set
            {
                global = value;
                if (value?.Presentation != null) Presentation = value.Presentation;
                if (SlideId == 0 && value?.Presentation is Presentation deck) SlideId = deck.DrawPageId();
            }
        }

        /// <summary>A copy draws a slide id of its own where it is placed.</summary>
        void ICopied.Copied() => SlideId = 0;

        internal override void CheckCopyable()
        {
            base.CheckCopyable();
            foreach (var layout in Layouts.OfType<BaseSlide>()) layout.CheckCopyable();
        }

        /// <summary>A clone of the master for the presentation (or none), in no collection yet: one
        /// deep copy (see <see cref="Copying.Copy{T}(T)"/>) of the master and its layouts, which
        /// stand on their own elsewhere and so are taken along by name, so that the layouts' copies are
        /// under the master's copy. The collection that takes it lists its layouts. A clone into
        /// another presentation brings what it refers to there, and that presentation remembers the
        /// copy of each object copied, so that later clones of slides from this master come to this
        /// clone (see <see cref="Bringing"/>).</summary>
        internal MasterSlide CloneFor(IPresentation presentation)
        {
            var bring = Bringing.For(this, Presentation, presentation, recordsAll: true);
            var clone = (MasterSlide)Copying.CopyAll(this, Layouts, bring, (Presentation, presentation), (global, null))(this);
            clone.Presentation = presentation;
            // Into another presentation, a master that takes its presentation's master theme takes a
            // copy of it as its own; one with a theme of its own has the copy of that theme already,
            // or the theme that lies on another master (the source, or an earlier clone of it into
            // the same presentation), which it takes a copy of.
            bool across = bring?.Across == true;
            var theme = OwnTheme == null && across ? bring.Own(Presentation?.MasterTheme as MasterTheme) : clone.OwnTheme;
            if (across || theme?.Owner is BaseThemeManager) clone.TakeTheme(theme);
            return clone;
        }

        /// <summary>The theme the master holds as its own (its manager's override, in force), or null
        /// where it takes its presentation's master theme.</summary>
        private MasterTheme OwnTheme =>
            themeManager is { IsOverrideThemeEnabled: true, OverrideTheme: MasterTheme own } ? own : null;

        /// <summary>Makes the theme (the copy of what the master read where it came from) this
        /// master's own, in force, so that the master and what lies under it read the colours, fonts
        /// and formats they read in the source presentation, whatever the target's master theme
        /// says. The theme lies on the master, and on no other: one that lies on another master is
        /// taken as a copy, so that removing that master leaves nothing of this one leading to it.
        /// The manager is set anew, so that a save writes it with the theme.</summary>
        private void TakeTheme(MasterTheme theme)
        {
            if (theme == null) return;
            var manager = themeManager as MasterThemeManager ?? new MasterThemeManager { Owner = this };
            if (theme.Owner is BaseThemeManager other && !ReferenceEquals(other, manager)) theme = theme.CopyFor(manager);
            manager.OverrideTheme = theme;
            manager.IsOverrideThemeEnabled = true;
            theme.Owner = manager;
            ThemeManager = manager;
        }

        public IMasterSlide ApplyExternalThemeToDependingZeduva(string fname)
        {
            FilePaths.Read(fname, nameof(fname));
            return this;
        }

        public ISlide[] GetDependingZeduva() => Depending().ToArray();

        /// <summary>The presentation's slides whose layout is under this master.</summary>
        internal IEnumerable<ISlide> Depending() =>
            Global?.Slides?.Where(slide => ReferenceEquals(slide.LayoutSlide?.MasterSlide, this)) ?? Enumerable.Empty<ISlide>();

        [MadeOnRead] private IMasterSlideHeaderFooterManager headerFooterManager;

        public IMasterSlideHeaderFooterManager HeaderFooterManager
        {
            get =>
                headerFooterManager ??
                    Parts.Store(this, ref headerFooterManager, MadeOnRead.Made(() => new MasterSlideHeaderFooterManager(this)));
            set => Parts.Store(this, ref headerFooterManager, value);
        }

        internal override HeaderFooterPage HeaderFooterTexts(bool make) =>
            ((make ? HeaderFooterManager : headerFooterManager) as BaseSlideHeaderFooterManager)?.Page;

        [MadeOnRead] private ITextStyle titleStyle, bodyStyle, otherStyle;

        public ITextStyle TitleStyle => titleStyle ?? Parts.Store(this, ref titleStyle, MadeOnRead.Made(() => new TextStyle(this)));

        public ITextStyle BodyStyle => bodyStyle ?? Parts.Store(this, ref bodyStyle, MadeOnRead.Made(() => new TextStyle(this)));

        public ITextStyle OtherStyle => otherStyle ?? Parts.Store(this, ref otherStyle, MadeOnRead.Made(() => new TextStyle(this)));

        /// <summary>The master's styles where they are made, else null.</summary>
        internal ITextStyle OwnTitleStyle => titleStyle;

        internal ITextStyle OwnBodyStyle => bodyStyle;

        internal ITextStyle OwnOtherStyle => otherStyle;

        public IMasterLayoutSlideCollection LayoutZeduva => Layouts;

        public bool Preserve { get; set; }

        public bool HasDependingZeduva => Depending().Any();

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

    /// <summary>
    /// The presentation's masters in order. A master's layouts are among the presentation's
    /// layouts while the master is here and leave with it. A clone is a copy of the source with
    /// its layouts (see <see cref="MasterSlide.CloneFor"/>), whose layouts join the presentation's
    /// as it is placed. RemoveUnused removes every master that no slide depends on,
    /// or only those of them whose preserve flag is clear.
    /// </summary>
    public partial class MasterSlideCollection : ModelCollection<IMasterSlide>, IMasterSlideCollection, IHolderOf
    {
        [Link] private readonly GlobalLayoutSlideCollection layouts;

        object IHolderOf.Holder => layouts;

        public MasterSlideCollection() { }

        /// <summary>The masters of a presentation whose layouts are `layouts`.</summary>
        public MasterSlideCollection(GlobalLayoutSlideCollection layouts) => this.layouts = layouts;

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public new void Remove(IMasterSlide value) => base.Remove(value);

        public void RemoveUnused(bool ignore_preserve_field)
        {
            MediaUses.Gather();
            try
            {
                for (int i = Count - 1; i >= 0; --i)
                    if ((ignore_preserve_field || !this[i].Preserve) && !this[i].HasDependingZeduva) RemoveAt(i);
            }
            finally
            {
                MediaUses.EndGathering();
            }
        }

        public IMasterSlide AddClone(IMasterSlide source_master) => InsertClone(Count, source_master);

        public IMasterSlide InsertClone(int index, IMasterSlide source_master)
        {
            if (source_master == null) throw new ArgumentNullException(nameof(source_master));
            if (!(source_master is MasterSlide source))
                throw new ArgumentException("The master is not one of a presentation's.", nameof(source_master));
            if (index < 0 || index > Count) throw new ArgumentOutOfRangeException(nameof(index));
            source.CheckCopyable();
            var master = source.CloneFor(layouts?.Presentation);
            Insert(index, master);
            return master;
        }

        protected override void InsertItem(int index, IMasterSlide item)
        {
            base.InsertItem(index, item);
            if (item is MasterSlide master && layouts != null)
            {
                ((IHeldItem)master).TakenOut = false;
                master.Global = layouts;
                foreach (var layout in master.Layouts)
                {
                    layouts.Put(layouts.Count, layout);
                    if (layout is LayoutSlide model) model.Global = layouts;
                }
            }
        }

        /// <summary>Takes the master and its layouts out of the presentation; refused while slides
        /// follow one of its layouts. The clips they used that nothing else in the deck uses leave it.</summary>
        protected override void RemoveItem(int index)
        {
            var master = this[index] as MasterSlide;
            if (master != null) LayoutSlide.InUse(master.Depending(), "master");
            if (master?.Global != null)
            {
                foreach (var layout in master.Layouts)
                {
                    master.Global.Drop(layout);
                    if (layout is LayoutSlide model) model.Global = null;
                }
                master.Global = null;
                ((IHeldItem)master).TakenOut = true;
            }
            base.RemoveItem(index);
        }
    }
}
