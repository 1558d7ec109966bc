using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    /// <summary>An item of the model that knows the collection holding it.</summary>
    internal interface IHeld<TOwner> : IHeldItem
    {
        TOwner Owner { get; set; }

        object IHeldItem.Collection => Owner;

        bool IHeldItem.TakenOut { get => false; set { } }
    }

    /// <summary>An item held by a collection, whatever the collection's type: the collection, or
    /// null once the item is taken out; and whether it was taken out (kept by the objects that
    /// stand on their own, which links name).</summary>
    internal interface IHeldItem
    {
        object Collection { get; }

        bool TakenOut { get; set; }
    }

    /// <summary>An object that knows what holds it, which says nothing else of where it lies (the
    /// author of a list of comments, the presentation of its slides, a chart's data for its
    /// workbook).</summary>
    internal interface IHolderOf
    {
        object Holder { get; }
    }

    /// <summary>An object that no deck holds (an option, a factory, an export's helper, a token, a
    /// player): it lies in none, on its own.</summary>
    internal interface IApart { }

    /// <summary>A collection that tells, at no cost that grows with it, that it holds an item.</summary>
    internal interface IOwnsItems
    {
        /// <summary>Whether the item names the collection as its owner, which it does only while
        /// the collection holds it.</summary>
        bool Owns(object item);
    }

    /// <summary>
    /// A collection of the model whose items a deck that reaches it reaches (see <see cref="Reach"/>):
    /// what enters it and what leaves it, by any of its routes, is counted here, so that a new
    /// collection is counted by what it inherits. <see cref="ModelCollection{T}"/> derives from it;
    /// so does a collection that lists what another holds too (a master's layouts), whose items are
    /// then counted once for each. A subclass that puts items in or takes them out of
    /// <see cref="Collection{T}.Items"/> itself tells <see cref="EnteredCounts"/> or <see cref="LeftCounts"/>.
    /// </summary>
    public abstract partial class CountedCollection<T> : Collection<T>, Reach.IItems
    {
        /// <summary>Whether a deck that reaches the collection reaches its items through it: false
        /// for a collection of the deck's clips, which holds them for what names them.</summary>
        private protected virtual bool ItemsReached => true;

        bool Reach.IItems.Reaches(object list) => ItemsReached && ReferenceEquals(list, Items);

        /// <summary>Whether something that a deck holds reaches the collection (the build gives a
        /// collection that keeps a count its own read of it).</summary>
        private protected virtual bool InDeck => Reach.In(this);

        private bool Counting => ItemsReached && InDeck;

        /// <summary>The item entered the collection (`by` 1) or left it (-1), which a deck reaches:
        /// the build gives a collection whose items can be of only a few classes a walk that calls
        /// into them at once.</summary>
        private protected virtual void Counts(T item, int by)
        {
            if (by > 0) Reach.Entered(item);
            else Reach.Left(item);
        }

        protected override void InsertItem(int index, T item)
        {
            base.InsertItem(index, item);
            if (Counting) Counts(this[index], 1);
        }

        protected override void SetItem(int index, T item)
        {
            T gone = this[index];
            base.SetItem(index, item);
            if (ReferenceEquals(gone, this[index]) || !Counting) return;
            Counts(this[index], 1);
            Counts(gone, -1);
        }

        protected override void RemoveItem(int index)
        {
            T gone = this[index];
            base.RemoveItem(index);
            if (Counting) Counts(gone, -1);
        }

        protected override void ClearItems()
        {
            if (Count == 0 || !Counting) base.ClearItems();
            else Cleared();
        }

        /// <summary>Clears the collection, counting what left it: the items it held.</summary>
        private protected T[] Cleared()
        {
            var gone = new T[Count];
            CopyTo(gone, 0);
            base.ClearItems();
            LeftCounts(gone);
            return gone;
        }

        /// <summary>Clears the collection of the one item it holds, counting it as it leaves (a frame's
        /// text set clears one paragraph, with no list made of it).</summary>
        private protected T ClearedOne()
        {
            T gone = this[0];
            base.ClearItems();
            if (Counting) Counts(gone, -1);
            return gone;
        }

        /// <summary>The items left the collection by a route of the subclass's own.</summary>
        private protected void LeftCounts(ReadOnlySpan<T> gone)
        {
            if (!Counting) return;
            foreach (T one in gone) Counts(one, -1);
        }

        /// <summary>The items entered the collection by a route of the subclass's own.</summary>
        private protected void EnteredCounts(ReadOnlySpan<T> come)
        {
            if (!Counting) return;
            foreach (T one in come) Counts(one, 1);
        }
    }

    /// <summary>
    /// A collection of the model that holds its items, so that an item taken out, replaced or
    /// cleared leaves the deck the collection lies in, with the clips it used that nothing left in
    /// the deck uses (see <see cref="MediaUses"/>). Every such collection raises that here, so a
    /// new one is covered by what it inherits; what else follows from items leaving (a page's
    /// animation of them) goes in <see cref="Removed"/>. A collection that lists items another
    /// holds (a section's slides, a master's layouts) is not one of these.
    /// </summary>
    public abstract partial class ModelCollection<T> : CountedCollection<T>
    {

        /// <summary>Whether the items hold what they use: false for items that name what another
        /// collection holds (a section its slides), which a look at what left would take as gone
        /// with them.</summary>
        private protected virtual bool ItemsHold => true;

        /// <summary>The deck the collection lies in, which its items leave: where it lies, or what a
        /// subclass reads of its holder at less cost.</summary>
        private protected virtual IPresentation Deck => Decks.Of(this);

        /// <summary>What follows from the items leaving, once they are out of the collection and
        /// before the clips they used are looked at (in the same batch: see MediaUses.Gather).</summary>
        protected virtual void Removed(ReadOnlySpan<T> gone) { }

        protected override void RemoveItem(int index)
        {
            T gone = this[index];
            base.RemoveItem(index);
            Left(gone);
        }

        protected override void SetItem(int index, T item)
        {
            T gone = this[index];
            base.SetItem(index, item);
            // (A subclass may store another than it was given: a copy of an item held elsewhere.)
            if (!ReferenceEquals(gone, this[index])) Left(gone);
        }

        protected override void ClearItems()
        {
            if (Count == 0) return;
            if (Count == 1)
            {
                Left(ClearedOne());
                return;
            }
            var gone = Cleared();
            Left(gone, gone);
        }

        private void Left(T gone) => Left(new ReadOnlySpan<T>(ref gone), null);

        /// <summary>The items have left the collection (taken out by the subclass, all at once).</summary>
        private protected void Left(T[] gone)
        {
            LeftCounts(gone);
            Left(gone, gone);
        }

        /// <summary>What follows from the items gone (`all` holds them too, or is null for one).</summary>
        private void Left(ReadOnlySpan<T> gone, T[] all)
        {
            // (What left was counted as it left, and what else follows is counted as it goes: the
            // clips named no more are looked at once it is done.)
            MediaUses.Gather();
            try
            {
                Removed(gone);
            }
            finally
            {
                MediaUses.EndGathering();
            }
        }
    }

    /// <summary>
    /// A collection whose items know that it holds them: an item put in names the collection as
    /// its owner; one taken out, replaced or cleared, names no owner any more.
    /// </summary>
    public abstract class HoldingCollection<T, TOwner> : ModelCollection<T>, IOwnsItems where TOwner : HoldingCollection<T, TOwner>
    {
        bool IOwnsItems.Owns(object item) => item is IHeld<TOwner> held && ReferenceEquals(held.Owner, this);

        /// <summary>Each item's place, made on the first read of a place and dropped by any change
        /// of the order (a subclass that moves items through <see cref="Collection{T}.Items"/>
        /// says so by <see cref="Reordered"/>): one field, with no count of changes beside it, as
        /// a deck holds collections by the thousand.</summary>
        [System.NonSerialized] private Dictionary<T, int> places;

        /// <summary>Tells the collection that its items changed places without its own methods.</summary>
        protected void Reordered() => places = null;

        /// <summary>The place of the item in the collection (its first, as IndexOf finds it), or
        /// -1: read from the places kept since the last change, so that reading the place of each
        /// item in turn costs one pass of the collection, not one a read.</summary>
        internal int PlaceOf(T item)
        {
            if (item == null) return IndexOf(item);
            if (places != null && places.TryGetValue(item, out int at) && at < Count && ReferenceEquals(Items[at], item))
                return at;
            return KeptPlaces().TryGetValue(item, out at) ? at : -1;
        }

        /// <summary>Takes the item out, looked for from both ends at once: an item near either end
        /// (the last added, or the first) is found in a few steps, however many the collection holds.</summary>
        internal bool RemoveFromEnds(T item)
        {
            var items = Items;
            for (int low = 0, high = items.Count - 1; low <= high; low++, high--)
            {
                if (ReferenceEquals(items[high], item))
                {
                    RemoveAt(high);
                    return true;
                }
                if (ReferenceEquals(items[low], item))
                {
                    RemoveAt(low);
                    return true;
                }
            }
            return false;
        }

        /// <summary>Takes out every item that `gone` tells, in one pass of the collection, each
        /// released as a removal releases it.</summary>
        internal void RemoveEach(Func<object, bool> gone)
        {
            // (A holding collection is made on a list of its own.)
            var items = (List<T>)Items;
            places = null;
            var left = new List<T>();
            int kept = 0;
            for (int i = 0; i < items.Count; i++)
            {
                T item = items[i];
                if (item != null && gone(item))
                {
                    Release(item);
                    left.Add(item);
                }
                else
                    items[kept++] = item;
            }
            items.RemoveRange(kept, items.Count - kept);
            if (left.Count > 0) Left(left.ToArray());
        }

        private Dictionary<T, int> KeptPlaces()
        {
            var items = Items;
            // (Kept since the last change, it is filled again: the item is not, or no longer, where it said.)
            var kept = places ?? new Dictionary<T, int>(items.Count, (IEqualityComparer<T>)(object)ReferenceEqualityComparer.Instance);
            kept.Clear();
            for (int i = 0, count = items.Count; i < count; ++i)
                if (items[i] != null) kept.TryAdd(items[i], i);
            return places = kept;
        }

        protected override void InsertItem(int index, T item)
        {
            places = null;
            base.InsertItem(index, item);
            Own(item);
        }

        protected override void SetItem(int index, T item)
        {
            places = null;
            Release(this[index]);
            Own(item);
            base.SetItem(index, item);
        }

        /// <summary>The item came into the collection, or went out of it: every route that puts an
        /// item in or takes one out tells these, for what a subclass keeps of its items.</summary>
        private protected virtual void Entered(T item) { }

        private protected virtual void Went(T item) { }

        private void Own(T item)
        {
            if (item is IHeld<TOwner> held)
            {
                held.Owner = (TOwner)this;
                held.TakenOut = false;
            }
            Entered(item);
        }

        protected override void RemoveItem(int index)
        {
            places = null;
            Release(this[index]);
            base.RemoveItem(index);
        }

        protected override void ClearItems()
        {
            places = null;
            // (A holding collection is made on a list of its own.)
            foreach (var item in System.Runtime.InteropServices.CollectionsMarshal.AsSpan((List<T>)Items)) Release(item);
            base.ClearItems();
        }

        private void Release(T item)
        {
            if (item is IHeld<TOwner> held && ReferenceEquals(held.Owner, this))
            {
                Went(item);
                held.Owner = null;
                held.TakenOut = true;
            }
        }
    }
}
