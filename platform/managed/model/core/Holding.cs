using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    /// <summary>An item of the model that knows the collection holding it.</summary>
    internal interface IHeld<TOwner>
    {
        TOwner Owner { get; set; }
    }

    /// <summary>
    /// A collection whose items know that it holds them: an item put in names the collection as
    /// its owner; one taken out, or cleared, names no owner any more.
    /// </summary>
    public abstract class HoldingCollection<T, TOwner> : Collection<T> where TOwner : HoldingCollection<T, TOwner>
    {
        protected override void InsertItem(int index, T item)
        {
            base.InsertItem(index, item);
            if (item is IHeld<TOwner> held) held.Owner = (TOwner)this;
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
            if (item is IHeld<TOwner> held && ReferenceEquals(held.Owner, this)) held.Owner = null;
        }
    }
}
