using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Generic
{
    /// <summary>
    /// The entries of the generic arrays, collections and lists of one element type. The element
    /// crossing (reading an argument record, filling an out record) is the caller's, passed in as
    /// delegates and run inside the entry's guard; the rest is the list protocol of the interop
    /// lists, over the object's generic or non-generic list view.
    /// </summary>
    internal static unsafe class GenericCollections<T>
    {
        internal const int Done = 0, Empty = 1, OutOfRange = 2, Failed = 3;

        private static IList<T> List(IntPtr handle) => (IList<T>)Handles.Target(handle);

        private static ICollection<T> Collection(IntPtr handle) => (ICollection<T>)Handles.Target(handle);

        /// <summary>The result of the body, or the failure value after reporting the exception.</summary>
        internal static int Guard(Func<int> body, int failure)
        {
            try { return body(); }
            catch (Exception e) { return PyListOps.Fail(e, failure); }
        }

        internal static void Guard(Action body)
        {
            try { body(); }
            catch (Exception e) { PyListOps.Fail(e, 0); }
        }

        internal static TResult Guard<TResult>(Func<TResult> body)
        {
            try { return body(); }
            catch (Exception e)
            {
                PyListOps.Fail(e, 0);
                return default;
            }
        }

        private static int Find(IList<T> list, T value, int start, int stop)
        {
            for (int i = Math.Max(start, 0); i < stop && i < list.Count; i++)
                if (PythonOrder.Equals(list[i], value)) return i;
            return -1;
        }

        internal static int Contains(IntPtr handle, Func<T> value) => Guard(() =>
        {
            T item = value();
            return Collection(handle).Any(element => PythonOrder.Equals(element, item)) ? 1 : 0;
        }, 0);

        internal static int CountOf(IntPtr handle, Func<T> value) => Guard(() =>
        {
            T item = value();
            return Collection(handle).Count(element => PythonOrder.Equals(element, item));
        }, 0);

        internal static int GetItem(IntPtr handle, int index, Action<T> store) => Guard(() =>
        {
            IList<T> list = List(handle);
            if (index < 0 || index >= list.Count) return OutOfRange;
            store(list[index]);
            return Done;
        }, Failed);

        internal static TResult GetItemNoCheck<TResult>(IntPtr handle, int index, Func<T, TResult> convert) =>
            Guard(() => convert(List(handle)[index]));

        internal static int SetItem(IntPtr handle, int index, Func<T> value) => PyListOps.Change(() =>
        {
            IList<T> list = List(handle);
            T given = value();
            if (index < 0 || index >= list.Count) return OutOfRange;
            T item = Changes.Admitted(list, given, "value");
            list[index] = item;
            Changes.Stored(list, item);
            return Done;
        }, Failed);

        internal static void SetItemNoCheck(IntPtr handle, int index, Func<T> value) =>
            PyListOps.Change(() =>
            {
                IList<T> list = List(handle);
                T item = Changes.Admitted(list, value(), "value");
                list[index] = item;
                Changes.Stored(list, item);
            });

        internal static int IndexBy(IntPtr handle, int hasStart, int start, int hasStop, int stop, Func<T> value) =>
            Guard(() =>
            {
                IList<T> list = List(handle);
                T item = value();
                int count = list.Count;
                long from = hasStart != 0 ? start : 0, to = hasStop != 0 ? stop : count;
                if (from < 0) from = Math.Max(from + count, 0);
                if (to < 0) to = Math.Max(to + count, 0);
                return Find(list, item, (int)Math.Min(from, count), (int)Math.Min(to, count));
            }, -1);

        internal static void Add(IntPtr handle, Func<T> value) => PyListOps.Change(() =>
        {
            ICollection<T> collection = Collection(handle);
            T item = Changes.Admitted(collection, value(), "value");
            collection.Add(item);
            Changes.Stored(collection, item);
        });

        internal static int Remove(IntPtr handle, Func<T> value) => PyListOps.Change(() =>
        {
            T item = value();
            if (Handles.Target(handle) is IList<T> list)
            {
                int found = Find(list, item, 0, list.Count);
                if (found < 0) return 0;
                list.RemoveAt(found);
                return 1;
            }
            return Collection(handle).Remove(item) ? 1 : 0;
        }, 0);

        internal static void Clear(IntPtr handle) => PyListOps.Change(() => Collection(handle).Clear());

        internal static void Insert(IntPtr handle, int index, Func<T> value) => PyListOps.Change(() =>
        {
            IList<T> list = List(handle);
            T item = Changes.Admitted(list, value(), "value");
            if (index < 0) index = Math.Max(index + list.Count, 0);
            list.Insert(Math.Min(index, list.Count), item);
            Changes.Stored(list, item);
        });

        /// <summary>Removes and hands over the item at the index (the last one without an index).</summary>
        internal static int Pop(IntPtr handle, int hasIndex, int index, Action<T> store) => PyListOps.Change(() =>
        {
            IList<T> list = List(handle);
            if (list.Count == 0) return Empty;
            if (hasIndex == 0) index = -1;
            if (index < 0) index += list.Count;
            if (index < 0 || index >= list.Count) return OutOfRange;
            T item = list[index];
            list.RemoveAt(index);
            store(item);
            return Done;
        }, Failed);

        /// <summary>Appends the elements of another wrapper's managed object, copied first; 0 (not handled) for a foreign object.</summary>
        internal static int InplaceConcat(IntPtr handle, VariantArg* source) => PyListOps.Change(() =>
        {
            if (Handles.Target(source, nameof(source)) is not IEnumerable<T> items) return 0;
            ICollection<T> collection = Collection(handle);
            T[] adding = items.ToArray();
            for (int i = 0; i < adding.Length; i++) adding[i] = Changes.Admitted(collection, adding[i], "source");
            foreach (T item in adding) collection.Add(item);
            foreach (T item in adding) Changes.Stored(collection, item);
            return 1;
        }, 0);

        internal static void InplaceRepeat(IntPtr handle, int count) => PyListOps.Change(() =>
        {
            ICollection<T> collection = Collection(handle);
            T[] items = collection.ToArray();
            if (count <= 0)
            {
                collection.Clear();
                return;
            }
            for (int n = 1; n < count; n++)
                foreach (T item in items) collection.Add(item);
        });
    }
}
