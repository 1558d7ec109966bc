using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Linq;
using Zelkor.Zeduva.Theme;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A layout slide of the model: its layout type, its name and the master it belongs to. A
    /// layout under a master is in that master's layouts; one that the presentation lists is in
    /// the presentation's layouts too, and in that presentation. Replacing the master moves the
    /// layout to the new master's layouts; removing it takes it out of both. The slides of the
    /// presentation whose layout it is depend on it. A clone holds copies of its content. Its slide
    /// id is drawn from the presentation whose layouts it joins (see
    /// <see cref="Presentation.DrawPageId"/>); a clone draws anew.
    /// </summary>
    [Shared]
    public partial class LayoutSlide : BaseSlide, ILayoutSlide, IOverrideThemeable, ICopied, IHeldItem, Theme.IThemeManaged
    {
        private IMasterSlide master;

        /// <summary>A layout lies where its master's layouts lie (else the presentation's layouts
        /// that list it); one removed lies under what the deck removed, until a master takes it
        /// again.</summary>
        object IHeldItem.Collection => (object)(master as Zelkor.Zeduva.MasterSlide)?.Layouts ?? global;

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        /// <summary>A new layout shows its master's shapes until told otherwise.</summary>
        public LayoutSlide() => ShowMasterShapes = true;

        internal LayoutSlide(SlideLayoutType layoutType, string name) : this()
        {
            LayoutType = layoutType;
            Name = name;
        }

        [Link] private GlobalLayoutSlideCollection global;

        /// <summary>The presentation's layouts that list this layout, or null.</summary>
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

        /// <summary>A clone of the layout for the presentation (or none), under no master and in no
        /// collection yet: a deep copy of the layout (see <see cref="Copying.Copy{T}(T)"/>), which
        /// the collection that takes it places; a clone into another presentation brings what it
        /// refers to there (see <see cref="Bringing"/>).</summary>
        internal LayoutSlide CloneFor(IPresentation presentation)
        {
            var clone = Copying.Copy(this, Bringing.For(this, Presentation, presentation), (Presentation, presentation), (master, null),
                                     (global, null));
            clone.Presentation = presentation;
            return clone;
        }

        /// <summary>The layout as a model layout, for a clone of it.</summary>
        internal static LayoutSlide Source(ILayoutSlide layout) =>
            layout as LayoutSlide ?? throw (layout == null
                ? new ArgumentNullException("source_layout")
                : new ArgumentException("The layout is not one of a presentation's.", "source_layout"));

        public SlideLayoutType LayoutType { get; set; }

        /// <summary>The master the layout lies under, while it lies where the layout lies (see
        /// <see cref="Links.Read"/>).</summary>
        public IMasterSlide MasterSlide
        {
            get => Links.Read(this, master);
            set
            {
                if (ReferenceEquals(master, value)) return;
                (master as Zelkor.Zeduva.MasterSlide)?.Layouts.Drop(this);
                master = value;
                if (value is Zelkor.Zeduva.MasterSlide next)
                {
                    next.Layouts.Put(next.Layouts.Count, this);
                    takenOut = false;
                }
            }
        }

        [MadeOnRead] private ILayoutSlideHeaderFooterManager headerFooterManager;

        public ILayoutSlideHeaderFooterManager HeaderFooterManager
        {
            get =>
                headerFooterManager ??
                    Parts.Store(this, ref headerFooterManager, MadeOnRead.Made(() => new LayoutSlideHeaderFooterManager(this)));
            set => Parts.Store(this, ref headerFooterManager, value);
        }

        internal override HeaderFooterPage HeaderFooterTexts(bool make) =>
            ((make ? HeaderFooterManager : headerFooterManager) as BaseSlideHeaderFooterManager)?.Page;

        [MadeOnRead] private IOverrideThemeManager themeManager;

        IThemeManager Theme.IThemeManaged.OwnThemeManager => themeManager;

        public IOverrideThemeManager ThemeManager
        {
            get => themeManager ?? Parts.Store(this, ref themeManager, MadeOnRead.Made(() => new LayoutSlideThemeManager { Owner = this }));
            set => Parts.Store(this, ref themeManager, value);
        }

        public bool HasDependingZeduva => Depending().Any();

        public ISlide[] GetDependingZeduva() => Depending().ToArray();

        /// <summary>The presentation's slides that follow this layout.</summary>
        internal IEnumerable<ISlide> Depending() =>
            Global?.Slides?.Where(slide => ReferenceEquals(slide.LayoutSlide, this)) ?? Enumerable.Empty<ISlide>();

        /// <summary>Takes the layout out of its presentation and master; refused while slides
        /// follow it, so that no slide is left on a layout its deck no longer lists. The clips it
        /// used that nothing else in the deck uses leave it.</summary>
        public void Remove()
        {
            InUse(Depending(), "layout");
            Global?.Drop(this);
            Global = null;
            (master as Zelkor.Zeduva.MasterSlide)?.Layouts.Drop(this);
            takenOut = true;
        }

        public IBaseSlide AsIBaseSlide => this;

        public IOverrideThemeable AsIOverrideThemeable => this;

        /// <summary>Refuses the removal of a layout or master that the slides follow, naming them
        /// by their numbers.</summary>
        internal static void InUse(IEnumerable<ISlide> depending, string what)
        {
            var numbers = depending.Select(slide => slide.SlideNumber).ToList();
            if (numbers.Count > 0)
                throw new InvalidOperationException(
                    $"The {what} is used by slide{(numbers.Count > 1 ? "s" : "")} {string.Join(", ", numbers)}: " +
                    $"give {(numbers.Count > 1 ? "them" : "it")} another layout before removing it.");
        }

        /// <summary>Names the master of a layout that its collection has already placed.</summary>
        internal void Attach(IMasterSlide owner)
        {
            master = owner;
            takenOut = false;
        }
    }

    /// <summary>
    /// Layout slides in order. GetByType gives the first layout of the type, or null; removing a
    /// layout removes it from the presentation; RemoveUnused removes every layout that no slide
    /// follows.
    /// </summary>
    public partial class LayoutSlideCollection : CountedCollection<ILayoutSlide>, ILayoutSlideCollection
    {
        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public ILayoutSlide GetByType(SlideLayoutType type) => this.FirstOrDefault(layout => layout.LayoutType == type);

        public new void Remove(ILayoutSlide value)
        {
            if (value is LayoutSlide layout && Contains(layout)) layout.Remove();
            Drop(value);
        }

        public void RemoveUnused()
        {
            MediaUses.Gather();
            try
            {
                foreach (var layout in this.ToList())
                    if (!layout.HasDependingZeduva) Remove(layout);
            }
            finally
            {
                MediaUses.EndGathering();
            }
        }

        /// <summary>Whether the collection lets a layout go on its own (see <see cref="Drop"/>).</summary>
        [NonSerialized] private bool dropping;

        /// <summary>Takes the layout out of this collection alone, whatever follows it.</summary>
        internal void Drop(ILayoutSlide layout)
        {
            dropping = true;
            try
            {
                base.Remove(layout);
            }
            finally
            {
                dropping = false;
            }
        }

        /// <summary>A layout taken out by its place is removed as <see cref="LayoutSlide.Remove"/>
        /// removes it: refused while slides follow it.</summary>
        protected override void RemoveItem(int index)
        {
            if (dropping || this[index] is not LayoutSlide layout)
            {
                base.RemoveItem(index);
                return;
            }
            layout.Remove();
            Drop(layout);
        }

        internal void Put(int index, ILayoutSlide layout)
        {
            if (!Contains(layout)) base.InsertItem(index, layout);
        }
    }

    /// <summary>
    /// The presentation's layout slides: a clone holds copies of the source's content and goes
    /// under the given master when it is one of the presentation's, else under the source's own
    /// master when that is; when neither is, the source's master is cloned into the presentation
    /// with its layouts, and the clone is that master's copy of the source. (Without a presentation,
    /// the clone goes under the given master, or the source's own when none is given.) Add appends
    /// a new layout, which is in its master's layouts too and holds the placeholders of its type.
    /// </summary>
    public partial class GlobalLayoutSlideCollection : LayoutSlideCollection, IGlobalLayoutSlideCollection, IHolderOf
    {
        object IHolderOf.Holder => Presentation;

        /// <summary>The slides of the presentation, which follow these layouts; or null.</summary>
        [field: Link] internal SlideCollection Slides { get; set; }

        /// <summary>The presentation whose layouts these are, or null.</summary>
        internal IPresentation Presentation => Slides?.Presentation;

        public ILayoutSlideCollection AsILayoutSlideCollection => this;

        public ILayoutSlide AddClone(ILayoutSlide source_layout) => AddClone(source_layout, null);

        public ILayoutSlide AddClone(ILayoutSlide source_layout, IMasterSlide dest_master)
        {
            var source = LayoutSlide.Source(source_layout);
            source.CheckCopyable();
            Decks.RefuseGone(this, dest_master, null, nameof(dest_master));
            var master = dest_master ?? source.MasterSlide;
            if (Presentation?.Masters is MasterSlideCollection masters && !masters.Contains(master))
            {
                master = masters.Contains(source.MasterSlide) ? source.MasterSlide : null;
                if (master == null && source.MasterSlide is MasterSlide from)
                {
                    // The source's master is brought once, as a slide's clone brings it: a master
                    // brought now brings its copy of the layout, one brought before gets a new one.
                    // A master taken out of this deck comes back as a clone of its own.
                    int before = masters.Count;
                    var brought = Bringing.Into(source.Presentation, Presentation)?.Master(from) ?? (MasterSlide)masters.AddClone(from);
                    int at = ((LayoutSlideCollection)from.LayoutZeduva).IndexOf(source);
                    if (masters.Count > before && at >= 0) return brought.Layouts[at];
                    master = brought;
                }
            }
            return Kept(source, Placed(master, source.CloneFor(Presentation)));
        }

        /// <summary>The layout's clone, once placed, with what its placeholders read through the
        /// source's master where the clone's master does not give it (see <see cref="ChainValues"/>).</summary>
        internal static LayoutSlide Kept(LayoutSlide source, LayoutSlide clone)
        {
            ChainValues.Keep(source, clone);
            return clone;
        }

        public ILayoutSlide Add(IMasterSlide master, SlideLayoutType layout_type, string layout_name) =>
            Filled(Placed(master, new LayoutSlide(layout_type, layout_name)));

        /// <summary>A new layout with the placeholders of its type (see <see cref="PlaceholderLayouts"/>).</summary>
        internal static LayoutSlide Filled(LayoutSlide layout)
        {
            PlaceholderLayouts.Fill(layout);
            return layout;
        }

        private LayoutSlide Placed(IMasterSlide master, LayoutSlide layout)
        {
            Put(Count, layout);
            layout.Global = this;
            layout.MasterSlide = master;
            return layout;
        }
    }

    /// <summary>
    /// The layouts under one master. What is added, inserted or cloned here goes under that master
    /// and, while the master is in a presentation, into the presentation's layouts too; positions
    /// outside the collection are refused. A new layout holds the placeholders of its type; a clone
    /// holds copies of the source's content.
    /// </summary>
    public partial class MasterLayoutSlideCollection : LayoutSlideCollection, IMasterLayoutSlideCollection, IHolderOf
    {
        object IHolderOf.Holder => Master;

        public MasterLayoutSlideCollection() { }

        internal MasterLayoutSlideCollection(MasterSlide master) => Master = master;

        /// <summary>The master whose layouts these are, or null.</summary>
        internal MasterSlide Master { get; }

        public ILayoutSlideCollection AsILayoutSlideCollection => this;

        public ILayoutSlide AddClone(ILayoutSlide source_layout) => InsertClone(Count, source_layout);

        public ILayoutSlide InsertClone(int index, ILayoutSlide source_layout)
        {
            var source = LayoutSlide.Source(source_layout);
            source.CheckCopyable();
            return GlobalLayoutSlideCollection.Kept(source, Placed(index, source.CloneFor(Master?.Global?.Presentation)));
        }

        public ILayoutSlide Add(SlideLayoutType layout_type, string layout_name) => Insert(Count, layout_type, layout_name);

        public ILayoutSlide Insert(int index, SlideLayoutType layout_type, string layout_name) =>
            GlobalLayoutSlideCollection.Filled(Placed(index, new LayoutSlide(layout_type, layout_name)));

        private LayoutSlide Placed(int index, LayoutSlide layout)
        {
            Put(index, layout);
            layout.Attach(Master);
            var global = Master?.Global;
            if (global != null)
            {
                global.Put(global.Count, layout);
                layout.Global = global;
            }
            return layout;
        }

        public new void RemoveAt(int index) => Remove(this[index]);

        public void Reorder(int index, ILayoutSlide layout_slide)
        {
            if (!Contains(layout_slide))
                throw new ArgumentException("The layout is not under this master.", nameof(layout_slide));
            if (index < 0 || index >= Count) throw new ArgumentOutOfRangeException(nameof(index));
            Drop(layout_slide);
            Put(index, layout_slide);
        }
    }
}
