using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;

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

        internal Section(string name) : this() => Name = name;

        /// <summary>The section's slides, in order.</summary>
        internal SectionSlideCollection Zeduva { get; }

        public string Name { get; set; }

        public Guid SectionId { get; } = Guid.NewGuid();

        public ISlide StartedFromSlide => Zeduva.Count > 0 ? Zeduva[0] : null;

        public ISectionSlideCollection GetZeduvaListOfSection() => Zeduva;
    }

    /// <summary>The slides of one section, read-only from outside; they lie where the section lies.</summary>
    public partial class SectionSlideCollection : Collection<ISlide>, ISectionSlideCollection, IHolderOf
    {
        public SectionSlideCollection() { }

        internal SectionSlideCollection(Section section) => Section = section;

        /// <summary>The section whose slides these are, or null.</summary>
        internal Section Section { get; }

        object IHolderOf.Holder => Section;

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;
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

        /// <summary>The slides of the presentation whose sections these are, or null.</summary>
        internal SlideCollection Slides { get; set; }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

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
            for (int at = slides.IndexOf(startedFromSlide); at < slides.Count;)
            {
                section.Zeduva.Add(slides[at]);
                slides.RemoveAt(at);
            }
            Insert(IndexOf(holder) + 1, section);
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
            RemoveAt(at);
            foreach (var slide in slides) Slides?.Remove(slide);
        }

        /// <summary>Takes a slide that left the presentation out of its section.</summary>
        internal void Forget(ISlide slide) => Holding(slide)?.Zeduva.Remove(slide);

        public void RemoveSection(ISection section)
        {
            int at = Position(section);
            var heir = at > 0 ? this[at - 1] as Section : at + 1 < Count ? this[at + 1] as Section : null;
            if (heir != null && this[at] is Section gone)
            {
                var slides = new List<ISlide>(gone.Zeduva);
                if (at > 0)
                    foreach (var slide in slides) heir.Zeduva.Add(slide);
                else
                    for (int i = 0; i < slides.Count; ++i) heir.Zeduva.Insert(i, slides[i]);
            }
            RemoveAt(at);
        }

        public void ReorderSectionWithZeduva(ISection section, int index)
        {
            int at = Position(section);
            if (index < 0 || index >= Count) throw new ArgumentOutOfRangeException(nameof(index));
            RemoveAt(at);
            if (Slides == null || !(section is Section moved) || moved.Zeduva.Count == 0)
            {
                Insert(index, section);
                return;
            }
            var taken = Slides.Take(moved.Zeduva);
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
        /// slide when none has.</summary>
        private int Begins(int index)
        {
            for (int i = index; i < Count; ++i)
                if (this[i] is Section known && known.Zeduva.Count > 0) return Slides.IndexOf(known.Zeduva[0]);
            return Slides.Count;
        }

        private int Position(ISection section)
        {
            if (section == null) throw new ArgumentNullException(nameof(section));
            int at = IndexOf(section);
            if (at < 0) throw new ArgumentException("The section is not in this collection.", nameof(section));
            return at;
        }

        private Section Holding(ISlide slide)
        {
            if (slide == null) return null;
            foreach (var section in this)
                if (section is Section known && known.Zeduva.Contains(slide)) return known;
            return null;
        }
    }
}
