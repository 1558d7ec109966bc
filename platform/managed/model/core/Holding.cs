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
    /// A collection whose items know that it holds them: an item put in names the collection as
    /// its owner; one taken out, replaced or cleared, names no owner any more.
    /// </summary>
    public abstract class HoldingCollection<T, TOwner> : Collection<T>, IOwnsItems where TOwner : HoldingCollection<T, TOwner>
    {
        bool IOwnsItems.Owns(object item) => item is IHeld<TOwner> held && ReferenceEquals(held.Owner, this);

        protected override void InsertItem(int index, T item)
        {
            base.InsertItem(index, item);
            Own(item);
        }

        protected override void SetItem(int index, T item)
        {
            Release(this[index]);
            base.SetItem(index, item);
            Own(item);
        }

        private void Own(T item)
        {
            if (item is IHeld<TOwner> held)
            {
                held.Owner = (TOwner)this;
                held.TakenOut = false;
            }
        }

        protected override void RemoveItem(int index)
        {
            Release(this[index]);
            base.RemoveItem(index);
        }

        protected override void ClearItems()
        {
            foreach (var item in this) Release(item);
            base.ClearItems();
        }

        private void Release(T item)
        {
            if (item is IHeld<TOwner> held && ReferenceEquals(held.Owner, this))
            {
                held.Owner = null;
                held.TakenOut = true;
            }
        }
    }
}
