using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test entries that make managed collections from the items of a Python list and hand them
    /// to Python, the way managed results reach it.
    /// </summary>
    public static unsafe class ListProbe
    {
        public const int KindList = 0, KindArray = 1, KindArrayList = 2;
        public const int KindCollection = 3, KindCountsOneMore = 4, KindCountsOneLess = 5, KindCollectionBase = 6,
                         KindReadOnlyCollectionBase = 7, KindReadOnlyList = 8;

        /// <summary>
        /// A new Python object for a managed list, object array or ArrayList holding the items,
        /// made by the managed side's own result conversion; 0 with a Python error pending.
        /// </summary>
        public static IntPtr Make(int kind, IntPtr pyList)
        {
            try
            {
                object[] items = PyListOps.ReadPython(pyList, true);
                object made = kind switch
                {
                    KindList => new List<object>(items),
                    KindArray => items,
                    KindArrayList => new ArrayList(items),
                    _ => throw new ArgumentOutOfRangeException(nameof(kind)),
                };
                return Elements.ToPython(made);
            }
            catch (Exception e) { return (IntPtr)PyListOps.Fail(e, 0); }
        }

        /// <summary>
        /// Fills the out record with a collection of the items: a plain ICollection, one whose
        /// count is one more or one less than it enumerates, a CollectionBase, a
        /// ReadOnlyCollectionBase or a read-only list (whose Add refuses at once). Returns 0, or
        /// -1 with a Python error pending.
        /// </summary>
        public static int MakeCollection(int kind, IntPtr pyList, PyObjectOutArg* outArg)
        {
            try
            {
                object[] items = PyListOps.ReadPython(pyList, true);
                object made = kind switch
                {
                    KindCollection => new Bag(items, 0),
                    KindCountsOneMore => new Bag(items, 1),
                    KindCountsOneLess => new Bag(items, -1),
                    KindCollectionBase => new PyItemCollection(items),
                    KindReadOnlyCollectionBase => new PyItemReadOnlyCollection(items),
                    KindReadOnlyList => new System.Collections.ObjectModel.ReadOnlyCollection<object>(items),
                    _ => throw new ArgumentOutOfRangeException(nameof(kind)),
                };
                Results.Out(made, outArg);
                return 0;
            }
            catch (Exception e) { return PyListOps.Fail(e, -1); }
        }

        /// <summary>A read-only collection whose count may be off by <c>skew</c>.</summary>
        private sealed class Bag : ICollection
        {
            private readonly object[] items;
            private readonly int skew;

            internal Bag(object[] items, int skew)
            {
                this.items = items;
                this.skew = skew;
            }

            public int Count => items.Length + skew;
            public bool IsSynchronized => false;
            public object SyncRoot => this;
            public void CopyTo(System.Array array, int index) => items.CopyTo(array, index);
            public IEnumerator GetEnumerator() => items.AsEnumerable().GetEnumerator();
        }
    }
}
