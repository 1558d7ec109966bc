using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace Zelkor.Zeduva
{
    /// <summary>A named run of slides; it starts at its first slide and has an identifier of its
    /// own. One that its presentation removed (also by a clear) lies under what the deck took out,
    /// so a link to it reads none (see <see cref="Links.Read"/>).</summary>
    [Shared]
    public partial class Section : ISection, IHeld<SectionCollection>
    {
        public Section() => Zeduva = new SectionSlideCollection(this);

        /// <summary>The sections that hold it, or null.</summary>
        [field: Link]
        internal SectionCollection Owner { get; set; }

        SectionCollection IHeld<SectionCollection>.Owner { get => Owner; set => Owner = value; }

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        /// <summary>Where its sections last found it, and how many slides the sections before it
        /// held then, told from the first section; see <see cref="SectionCollection.Find"/>.</summary>
        [NonSerialized] internal int place, before;

        /// <summary>The same told from the last section: how many sections come after it, and how
        /// many slides they held.</summary>
        [NonSerialized] internal int fromEnd, after;

        [NonSerialized] private StrongBox<Section> mark;

        /// <summary>What the section's slides carry to tell that they lie in it: a slide that carries
        /// a mark lies in the section in it, so that a section that takes over a run of another's
        /// slides may take over their mark instead of telling each of them.</summary>
        internal StrongBox<Section> Mark
        {
            get => mark ??= new StrongBox<Section>(this);
            set => mark = value;
        }

        internal Section(string name) : this() => Name = name;

        /// <summary>The section's slides, in order.</summary>
        internal SectionSlideCollection Zeduva { get; }

        public string Name { get; set; }

        public Guid SectionId { get; } = Guid.NewGuid();

        public ISlide StartedFromSlide => Zeduva.Count > 0 ? Zeduva[0] : null;

        public ISectionSlideCollection GetZeduvaListOfSection() => Zeduva;
    }

    /// <summary>The slides of one section, read-only from outside; they lie where the section lies.</summary>
    public partial class SectionSlideCollection : CountedCollection<ISlide>, ISectionSlideCollection, IHolderOf
    {
        public SectionSlideCollection() { }

        internal SectionSlideCollection(Section section) => Section = section;

        /// <summary>The section whose slides these are, or null.</summary>
        internal Section Section { get; }

        object IHolderOf.Holder => Section;

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        protected override void InsertItem(int index, ISlide item)
        {
            base.InsertItem(index, item);
            Mark(item);
            Counted(1);
        }

        protected override void SetItem(int index, ISlide item)
        {
            Unmark(this[index]);
            base.SetItem(index, item);
            Mark(item);
        }

        protected override void RemoveItem(int index)
        {
            Unmark(this[index]);
            base.RemoveItem(index);
            Counted(-1);
        }

        protected override void ClearItems()
        {
            int count = Count;
            foreach (var slide in this) Unmark(slide);
            base.ClearItems();
            Counted(-count);
        }

        /// <summary>Tells the sections that hold the section that it holds more or fewer slides.</summary>
        private void Counted(int change)
        {
            if (change != 0) Section?.Owner?.Recount(Section, change);
        }

        /// <summary>Moves the slides from the index on, in their order, into the slides of a section
        /// that has none yet, in one move. The fewer of the two runs are told their section again:
        /// when the slides that stay are fewer, the mark the moved ones carry goes over to the other
        /// section, and those that stay take a new one.</summary>
        internal void MoveTail(int index, SectionSlideCollection into)
        {
            int tail = Count - index;
            if (!(Items is List<ISlide> list) || !(into.Items is List<ISlide> target) || target.Count > 0 ||
                Section == null || into.Section == null)
            {
                while (Count > index)
                {
                    into.Add(this[index]);
                    RemoveAt(index);
                }
                return;
            }
            target.Capacity = tail;
            target.AddRange(CollectionsMarshal.AsSpan(list).Slice(index, tail));
            list.RemoveRange(index, tail);
            into.EnteredCounts(CollectionsMarshal.AsSpan(target));
            LeftCounts(CollectionsMarshal.AsSpan(target));
            // (A section left with few of its slides gives back the room the others took.)
            if (list.Count < list.Capacity / 2) list.TrimExcess();
            Counted(-tail);
            into.Counted(tail);
            if (index < tail)
            {
                var handed = Section.Mark;
                handed.Value = into.Section;
                into.Section.Mark = handed;
                Section.Mark = null;
                foreach (var slide in list) Mark(slide);
            }
            else
                foreach (var slide in target) into.Mark(slide);
        }

        /// <summary>Puts the slides in at the index, in their order, in one move.</summary>
        internal void PutAt(int index, List<ISlide> slides)
        {
            if (Items is List<ISlide> list) list.InsertRange(index, slides);
            else
                for (int i = 0; i < slides.Count; ++i) Items.Insert(index + i, slides[i]);
            EnteredCounts(CollectionsMarshal.AsSpan(slides));
            foreach (var slide in slides) Mark(slide);
            Counted(slides.Count);
        }

        /// <summary>Tells each slide that it lies in the section.</summary>
        internal void MarkAll()
        {
            foreach (var slide in this) Mark(slide);
        }

        private void Mark(ISlide slide)
        {
            if (slide is Slide own && Section != null) own.section = Section.Mark;
        }

        private void Unmark(ISlide slide)
        {
            if (slide is Slide own && own.section != null && ReferenceEquals(own.section.Value, Section)) own.section = null;
        }
    }

    public partial class Slide
    {
        /// <summary>The mark of the section the slide was last put in, which its sections trust while
        /// they hold that section (see <see cref="SectionCollection.Holding"/>).</summary>
        [NonSerialized] internal StrongBox<Section> section;
    }

    /// <summary>
    /// A presentation's sections in order. The slides that no section holds come first; after them
    /// each section's slides are one run of the presentation's slides, in the sections' order, and
    /// a section without slides begins where the one before it ends (after the slides in no
    /// section when it is first). A section added at a slide in no section takes it and the
    /// presentation's following slides that no section holds, and comes first; one added at a
    /// slide of a section takes that slide and the ones after it in its old section. A section
    /// removed without its slides leaves them to the section before it (the one after it when it
    /// was first); reordering moves a section with its slides, in the presentation's slide order
    /// too. A section removed with its slides takes them out of the presentation too, and a slide
    /// taken out of the presentation leaves its section. A slide new in the presentation, or moved
    /// in it, joins the last section when it is the last slide, else the section of the slide
    /// before it; with none before it in a section, it stays with the slides in no section when
    /// the slide after it is one of them, else it joins the first section.
    /// </summary>
    public partial class SectionCollection : HoldingCollection<ISection, SectionCollection>, ISectionCollection, IHolderOf
    {
        object IHolderOf.Holder => Slides;

        /// <summary>A section names slides that the presentation's slides hold: one taken out lets
        /// none of them go.</summary>
        private protected override bool ItemsHold => false;

        /// <summary>The slides of the presentation whose sections these are, or null.</summary>
        [field: Link] internal SlideCollection Slides { get; set; }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        /// <summary>Whether every slide of the sections knows its section (not yet after a load).</summary>
        [NonSerialized] private bool marked;

        /// <summary>The sections before this index know their place and how many slides the ones
        /// before them hold; the last `tailed` sections know how many sections and slides come
        /// after them. A change tells neither end's sections anew past where it happened, so that
        /// a section near either end is found, and where it begins is told, at a cost that does
        /// not grow with the sections.</summary>
        [NonSerialized] private int placed, tailed;

        /// <summary>How many slides the sections hold, once counted (not yet after a load).</summary>
        [NonSerialized] private int sectioned;
        [NonSerialized] private bool counted;

        public ISection AddSection(string name, ISlide startedFromSlide)
        {
            var section = new Section(name);
            var holder = Holding(startedFromSlide);
            if (holder == null)
            {
                // A slide in no section starts one that runs on over the presentation's next
                // slides up to the first that a section holds.
                if (startedFromSlide == null)
                {
                    Add(section);
                    return section;
                }
                section.Zeduva.Add(startedFromSlide);
                int next = Slides?.IndexOf(startedFromSlide) + 1 ?? 0;
                for (; next > 0 && next < Slides.Count && Holding(Slides[next]) == null; ++next)
                    section.Zeduva.Add(Slides[next]);
                // The slides in no section come before every section's.
                Insert(0, section);
                return section;
            }
            var slides = holder.Zeduva;
            slides.MoveTail(slides.IndexOf(startedFromSlide), section.Zeduva);
            Insert(Position(holder) + 1, section);
            return section;
        }

        public ISection AppendEmptySection(string name) => AddEmptySection(name, Count);

        public ISection AddEmptySection(string name, int index)
        {
            var section = new Section(name);
            Insert(index, section);
            return section;
        }

        public void RemoveSectionWithZeduva(ISection section)
        {
            int at = Position(section);
            var slides = this[at] is Section gone ? new List<ISlide>(gone.Zeduva) : new List<ISlide>();
            // Its slides are one run of the presentation's, taken out where it begins.
            int start = slides.Count > 0 && Slides != null ? Begins(at) : -1;
            RemoveAt(at);
            MediaUses.Gather();
            try
            {
                foreach (var slide in slides)
                {
                    if (start >= 0 && start < Slides.Count && ReferenceEquals(Slides[start], slide)) Slides.RemoveAt(start);
                    else Slides?.Remove(slide);
                }
            }
            finally
            {
                MediaUses.EndGathering();
            }
        }

        /// <summary>Takes out every section that holds no slide.</summary>
        internal void KeepHolding()
        {
            for (int i = Count - 1; i >= 0; --i)
                if (this[i] is Section { Zeduva.Count: 0 }) RemoveAt(i);
        }

        /// <summary>Takes a slide that left the presentation out of its section.</summary>
        internal void Forget(ISlide slide) => Holding(slide)?.Zeduva.Remove(slide);

        public void RemoveSection(ISection section)
        {
            int at = Position(section);
            var heir = at > 0 ? this[at - 1] as Section : at + 1 < Count ? this[at + 1] as Section : null;
            if (heir != null && this[at] is Section gone)
                heir.Zeduva.PutAt(at > 0 ? heir.Zeduva.Count : 0, new List<ISlide>(gone.Zeduva));
            RemoveAt(at);
        }

        public void ReorderSectionWithZeduva(ISection section, int index)
        {
            int at = Position(section);
            if (index < 0 || index >= Count) throw new ArgumentOutOfRangeException(nameof(index));
            int start = Slides != null ? Begins(at) : -1;
            RemoveAt(at);
            if (Slides == null || !(section is Section moved) || moved.Zeduva.Count == 0)
            {
                Insert(index, section);
                return;
            }
            var taken = Slides.Take(moved.Zeduva, start);
            Insert(index, section);
            Slides.Put(Begins(index + 1), taken);
        }

        /// <summary>Puts a slide that no section holds (new in the presentation, or moved in it) into
        /// a section once there are sections: at the end of the given one, else as the class summary
        /// says.</summary>
        internal void Join(ISlide slide, ISection section)
        {
            if (Count == 0 || Slides == null) return;
            if (section != null)
            {
                ((Section)this[Position(section)]).Zeduva.Add(slide);
                return;
            }
            int at = Slides.IndexOf(slide);
            if (at == Slides.Count - 1)
            {
                ((Section)this[Count - 1]).Zeduva.Add(slide);
                return;
            }
            var before = at > 0 ? Holding(Slides[at - 1]) : null;
            if (before != null)
                before.Zeduva.Insert(before.Zeduva.IndexOf(Slides[at - 1]) + 1, slide);
            else if (Holding(Slides[at + 1]) != null)
                ((Section)this[0]).Zeduva.Insert(0, slide);
        }

        /// <summary>Puts a slide that moved in the presentation into the section of its new place.</summary>
        internal void Moved(ISlide slide)
        {
            Forget(slide);
            Join(slide, null);
        }

        /// <summary>The index in the presentation's slides where a slide added at the end of the
        /// section goes: right after the section's last slide, else where the section begins.</summary>
        internal int EndOf(ISection section) => Begins(Position(section) + 1);

        /// <summary>The index in the presentation's slides where the section at the index begins: at
        /// the first slide of it or of the nearest section after it that has slides; past the last
        /// slide when none has. The slides in no section come first, then the sections' in order, so
        /// it is after the first and those of the sections before it. (While a section moves, its
        /// slides are out of the presentation's but counted where it goes: the two make up for each
        /// other for the sections after it.)</summary>
        private int Begins(int index)
        {
            if (!counted)
            {
                sectioned = 0;
                foreach (var section in this) sectioned += (section as Section)?.Zeduva.Count ?? 0;
                counted = true;
            }
            return Slides.Count - sectioned + (index < Count ? Before(index) : sectioned);
        }

        /// <summary>How many slides the sections before the one at the index hold (the sections
        /// counted, see <see cref="Begins"/>): told from the nearer end of those told.</summary>
        private int Before(int index)
        {
            int back = Count - tailed;
            if (index >= placed && index < back)
            {
                if (index - placed <= back - 1 - index) NumberFront(index + 1);
                else NumberBack(index);
            }
            if (index < placed) return Items[index] is Section front ? front.before : Ahead(index);
            return sectioned - (Items[index] is Section known ? known.after + known.Zeduva.Count : Behind(index));
        }

        /// <summary>How many slides the sections before the index hold, where those are told from
        /// the first.</summary>
        private int Ahead(int index)
        {
            for (int at = index - 1; at >= 0; --at)
                if (Items[at] is Section known) return known.before + known.Zeduva.Count;
            return 0;
        }

        /// <summary>How many slides the sections after the index hold, where those are told from
        /// the last.</summary>
        private int Behind(int index)
        {
            for (int at = index + 1; at < Count; ++at)
                if (Items[at] is Section known) return known.after + known.Zeduva.Count;
            return 0;
        }

        private int Position(ISection section)
        {
            if (section == null) throw new ArgumentNullException(nameof(section));
            int at = Find(section);
            if (at < 0) throw new ArgumentException("The section is not in this collection.", nameof(section));
            return at;
        }

        /// <summary>The index of the section, or -1: the place it keeps, from either end, when the
        /// section is still there, else found by telling the sections from both ends in turn,
        /// from the first on either side whose place may have changed, up to it.</summary>
        private int Find(ISection section)
        {
            if (!(section is Section own)) return IndexOf(section);
            int at = own.place;
            if (at < Count && ReferenceEquals(Items[at], own)) return at;
            at = Count - 1 - own.fromEnd;
            if (at >= 0 && at < Count && ReferenceEquals(Items[at], own)) return at;
            while (placed + tailed < Count)
            {
                at = placed;
                NumberFront(at + 1);
                if (ReferenceEquals(Items[at], own)) return at;
                if (placed + tailed >= Count) break;
                at = Count - 1 - tailed;
                NumberBack(at);
                if (ReferenceEquals(Items[at], own)) return at;
            }
            return -1;
        }

        /// <summary>Tells the sections from the first whose place may have changed up to the index
        /// (the ones before them told) their places and how many slides the ones before them hold.</summary>
        private void NumberFront(int end)
        {
            for (; placed < end; ++placed)
                if (Items[placed] is Section known)
                    (known.place, known.before) = (placed, Ahead(placed));
        }

        /// <summary>Tells the sections from the last whose place may have changed down to the index
        /// (the ones after them told) how many sections come after them and how many slides those hold.</summary>
        private void NumberBack(int index)
        {
            for (int at = Count - 1 - tailed; at >= index; --at, ++tailed)
                if (Items[at] is Section known)
                    (known.fromEnd, known.after) = (tailed, Behind(at));
        }

        /// <summary>Notes that the section holds more or fewer slides: what the sections after it
        /// hold before them, and the ones before it after them, is to be told again.</summary>
        internal void Recount(Section section, int change)
        {
            if (counted) sectioned += change;
            int at = Find(section);
            if (at >= 0) Changed(at + 1, at - 1);
        }

        /// <summary>Notes a change of the sections: the places told from the first are kept before
        /// `front`, those told from the last after `back`, which are indices after the change.</summary>
        private void Changed(int front, int back)
        {
            placed = Math.Min(placed, front);
            tailed = Math.Max(0, Math.Min(tailed, Count - 1 - back));
        }

        /// <summary>The section that holds the slide, or null: the one the slide names while it is
        /// one of these (a section keeps its slides told, see <see cref="SectionSlideCollection"/>).</summary>
        private Section Holding(ISlide slide)
        {
            if (slide == null) return null;
            if (!(slide is Slide own))
            {
                foreach (var section in this)
                    if (section is Section known && known.Zeduva.Contains(slide)) return known;
                return null;
            }
            if (!marked)
            {
                // The first section that holds a slide is the one it lies in.
                for (int i = Count - 1; i >= 0; --i)
                    (Items[i] as Section)?.Zeduva.MarkAll();
                marked = true;
            }
            var holder = own.section?.Value;
            return holder != null && ReferenceEquals(holder.Owner, this) ? holder : null;
        }

        protected override void InsertItem(int index, ISection item)
        {
            // (Its slides carry its mark already: a section keeps them told, in its sections or out.)
            base.InsertItem(index, item);
            Changed(index, index);
            Counted(item, 1);
        }

        private void Counted(ISection item, int sign)
        {
            if (counted && item is Section known) sectioned += sign * known.Zeduva.Count;
        }

        protected override void SetItem(int index, ISection item)
        {
            Counted(this[index], -1);
            base.SetItem(index, item);
            Changed(index, index);
            Counted(item, 1);
            (item as Section)?.Zeduva.MarkAll();
        }

        protected override void RemoveItem(int index)
        {
            Counted(this[index], -1);
            base.RemoveItem(index);
            Changed(index, index - 1);
        }

        protected override void ClearItems()
        {
            base.ClearItems();
            placed = tailed = 0;
            sectioned = 0;
            counted = true;
        }
    }
}
