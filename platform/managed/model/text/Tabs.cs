using System;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    /// <summary>A tab stop: a position in points from the start of the paragraph and the alignment
    /// of the text at it. Tab stops order by their positions.</summary>
    public partial class Tab : PVIObject, ITab
    {
        public Tab(double position, TabAlignment align)
        {
            Position = position;
            Alignment = align;
        }

        public double Position { get; set; }

        public TabAlignment Alignment { get; set; }

        /// <summary>Below zero when this stop comes before the other, zero at the same position,
        /// above zero after it; every stop comes after null. Only tab stops compare.</summary>
        public int CompareTo(object obj) => obj switch
        {
            null => 1,
            ITab other => Position.CompareTo(other.Position),
            _ => throw new ArgumentException($"a tab stop does not compare with a {obj.GetType().Name}", nameof(obj)),
        };
    }

    /// <summary>The tab stops of a paragraph, in the order of their positions: a stop that is
    /// added goes after the stops at or before its position. They lie where the paragraph lies.</summary>
    public partial class TabCollection : CountedCollection<ITab>, ITabCollection, IPart
    {
        /// <summary>The paragraph format whose stops these are.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public ITab Add(double position, TabAlignment align)
        {
            var tab = new Tab(position, align) { Owner = this };
            Add(tab);
            return tab;
        }

        /// <summary>Puts the stop in its place by position and returns that place.</summary>
        public new int Add(ITab value)
        {
            if (value == null) throw new ArgumentNullException(nameof(value));
            int index = 0;
            while (index < Count && this[index].Position <= value.Position) index++;
            Insert(index, value);
            return index;
        }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;
    }

    /// <summary>A tab stop in effect, as it was when read.</summary>
    public partial class TabEffectiveData : ITabEffectiveData
    {
        public TabEffectiveData(ITab tab)
        {
            Position = tab.Position;
            Alignment = tab.Alignment;
        }

        public double Position { get; }

        public TabAlignment Alignment { get; }
    }

    /// <summary>Makes free-standing tab stops, to be added to the tab stops of a paragraph.</summary>
    public partial class TabFactory : ITabFactory, IApart
    {
        public ITab CreateTab(double position, TabAlignment align) => new Tab(position, align);
    }
}
