using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using System.Collections;
using System.Collections.Generic;
using System.Linq;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// Python's equality and ordering over managed elements: numbers compare by value whatever
    /// their managed type (a Python int arrives as a long, a managed list may hold ints), strings
    /// by code unit, other values by their own equality and comparison.
    /// </summary>
    internal sealed class PythonOrder : IComparer<object>
    {
        internal static readonly PythonOrder Instance = new PythonOrder();

        private static bool IsNumber(object value) =>
            value is bool or sbyte or byte or short or ushort or int or uint or long or ulong or float or double or decimal;

        private static bool IsFloating(object value) => value is float or double;

        private static decimal Integral(object value) => value is bool flag ? (flag ? 1 : 0) : Convert.ToDecimal(value);

        private static double Floating(object value) => value is bool flag ? (flag ? 1 : 0) : Convert.ToDouble(value);

        internal static new bool Equals(object a, object b)
        {
            if (a == null || b == null) return a == b;
            if (IsNumber(a) && IsNumber(b))
                return IsFloating(a) || IsFloating(b) ? Floating(a) == Floating(b) : Integral(a) == Integral(b);
            return a.Equals(b);
        }

        public int Compare(object a, object b)
        {
            if (IsNumber(a) && IsNumber(b))
                return IsFloating(a) || IsFloating(b) ? Floating(a).CompareTo(Floating(b)) : Integral(a).CompareTo(Integral(b));
            if (a is string x && b is string y) return string.CompareOrdinal(x, y);
            if (a != null && b != null && a.GetType() == b.GetType() && a is IComparable comparable) return comparable.CompareTo(b);
            throw new InvalidOperationException(
                $"'<' not supported between instances of '{a?.GetType().Name ?? "None"}' and '{b?.GetType().Name ?? "None"}'");
        }
    }

    /// <summary>
    /// The list protocol over a managed IList, shared by the list, array and array-list entries:
    /// indices arrive adjusted for negative positions where Python's own list adjusts them, and
    /// the codes are those the native wrappers read (item access: 0 done, 2 out of range, 3
    /// failed with a Python error pending).
    /// </summary>
    internal static unsafe class PyListOps
    {
        internal const int Done = 0, Empty = 1, OutOfRange = 2, Failed = 3;

        /// <summary>The failure code after reporting the exception (one raised for a pending Python error is not reported again).</summary>
        internal static int Fail(Exception error, int code)
        {
            if (error is not PythonErrorPending) Failure.Report(error);
            return code;
        }

        internal static IList List(IntPtr handle) => (IList)Handles.Target(handle);

        private static bool InRange(IList list, int index) => index >= 0 && index < list.Count;

        internal static int GetItem(IntPtr handle, int index, IntPtr* outItem)
        {
            try
            {
                Handles.Clear(outItem, nameof(outItem));
                IList list = List(handle);
                if (!InRange(list, index)) return OutOfRange;
                IntPtr item = Elements.ToPython(list[index]);
                if (item == IntPtr.Zero) return Failed;
                *outItem = item;
                return Done;
            }
            catch (Exception e) { return Fail(e, Failed); }
        }

        internal static IntPtr GetItemNoCheck(IntPtr handle, int index)
        {
            try { return Elements.ToPython(List(handle)[index]); }
            catch (Exception e) { return (IntPtr)Fail(e, 0); }
        }

        /// <summary>A change of the list (see <see cref="Changes"/>): the body's code, or the failure
        /// code after reporting what it threw.</summary>
        internal static int Change(Func<int> body, int failure)
        {
            Changes.Begin();
            try { return body(); }
            catch (Exception e) { return Fail(e, failure); }
            finally { Changes.End(); }
        }

        internal static void Change(Action body)
        {
            Changes.Begin();
            try { body(); }
            catch (Exception e) { Fail(e, 0); }
            finally { Changes.End(); }
        }

        internal static int SetItem(IntPtr handle, int index, VariantArg* value) => Change(() =>
        {
            IList list = List(handle);
            if (!InRange(list, index)) return OutOfRange;
            object item = Changes.Admitted(list, Elements.FromPython(value), "value");
            list[index] = item;
            Changes.Stored(list, item);
            return Done;
        }, Failed);

        internal static void SetItemNoCheck(IntPtr handle, int index, VariantArg* value) =>
            Change(() =>
            {
                IList list = List(handle);
                object item = Changes.Admitted(list, Elements.FromPython(value), "value");
                list[index] = item;
                Changes.Stored(list, item);
            });

        internal static void Add(IntPtr handle, VariantArg* value) => Change(() =>
        {
            IList list = List(handle);
            object item = Changes.Admitted(list, Elements.FromPython(value), "value");
            list.Add(item);
            Changes.Stored(list, item);
        });

        internal static void Insert(IntPtr handle, int index, VariantArg* value) => Change(() =>
        {
            IList list = List(handle);
            object item = Changes.Admitted(list, Elements.FromPython(value), "value");
            if (index < 0) index = Math.Max(index + list.Count, 0);
            list.Insert(Math.Min(index, list.Count), item);
            Changes.Stored(list, item);
        });

        private static int Find(IList list, object value, int start, int stop)
        {
            for (int i = start; i < stop && i < list.Count; i++)
                if (PythonOrder.Equals(list[i], value)) return i;
            return -1;
        }

        internal static int Remove(IntPtr handle, VariantArg* value) => Change(() =>
        {
            IList list = List(handle);
            int found = Find(list, Elements.FromPython(value), 0, list.Count);
            if (found < 0) return 0;
            list.RemoveAt(found);
            return 1;
        }, 0);

        internal static int RemoveAt(IntPtr handle, int index) => Change(() =>
        {
            IList list = List(handle);
            if (!InRange(list, index)) return OutOfRange;
            list.RemoveAt(index);
            return Done;
        }, Failed);

        /// <summary>Removes and hands over the item at the index (the last one without an index; a negative index counts from the end).</summary>
        internal static int Pop(IntPtr handle, int hasIndex, int index, IntPtr* outItem) => Change(() =>
        {
            Handles.Clear(outItem, nameof(outItem));
            IList list = List(handle);
            if (list.Count == 0) return Empty;
            if (hasIndex == 0) index = -1;
            if (index < 0) index += list.Count;
            if (!InRange(list, index)) return OutOfRange;
            IntPtr item = Elements.ToPython(list[index]);
            if (item == IntPtr.Zero) return Failed;
            try { list.RemoveAt(index); }
            catch
            {
                Callbacks.Release(item);
                throw;
            }
            *outItem = item;
            return Done;
        }, Failed);

        internal static void Clear(IntPtr handle) => Change(() => List(handle).Clear());

        /// <summary>The managed elements of another wrapper's object, copied first so that a list may extend itself.</summary>
        private static object[] Snapshot(VariantArg* source)
        {
            switch (Handles.Target(source, nameof(source)))
            {
                case ICollection collection:
                    var items = new object[collection.Count];
                    collection.CopyTo(items, 0);
                    return items;
                case IEnumerable enumerable:
                    return enumerable.Cast<object>().ToArray();
                default:
                    return null;
            }
        }

        internal static int InplaceConcat(IntPtr handle, VariantArg* source) => Change(() =>
        {
            IList list = List(handle);
            object[] items = Snapshot(source);
            if (items == null) return 0;
            for (int i = 0; i < items.Length; i++) items[i] = Changes.Admitted(list, items[i], "source");
            if (list is ArrayList arrayList) arrayList.AddRange(items);
            else foreach (object item in items) list.Add(item);
            foreach (object item in items) Changes.Stored(list, item);
            return 1;
        }, 0);

        internal static void InplaceRepeat(IntPtr handle, int count) => Change(() =>
        {
            IList list = List(handle);
            if (count <= 0)
            {
                list.Clear();
                return;
            }
            object[] items = new object[list.Count];
            list.CopyTo(items, 0);
            for (int n = 1; n < count; n++)
                foreach (object item in items) list.Add(item);
        });

        /// <summary>Assigns another wrapper's elements to a slice of the same size; 0 (not handled) for anything else.</summary>
        internal static int SetItems(IntPtr handle, VariantArg* source, int start, int count, int step) => Change(() =>
        {
            IList list = List(handle);
            object[] items = Snapshot(source);
            if (items == null || items.Length != count) return 0;
            for (int j = 0; j < count; j++) list[start + j * step] = items[j];
            return 1;
        }, 0);

        /// <summary>Removes `count` items from `start` by `step` (negative: the highest index first).</summary>
        internal static void RemoveItems(IntPtr handle, int start, int count, int step) => Change(() =>
        {
            IList list = List(handle);
            for (int j = 0; j < count; j++) list.RemoveAt(start + j * step);
        });

        private static void WriteBack(IList list, IEnumerable<object> items)
        {
            object[] ordered = items.ToArray();
            for (int i = 0; i < ordered.Length; i++) list[i] = ordered[i];
        }

        private static object[] Items(IList list)
        {
            var items = new object[list.Count];
            list.CopyTo(items, 0);
            return items;
        }

        internal static void Reverse(IntPtr handle) => Change(() =>
        {
            IList list = List(handle);
            WriteBack(list, Items(list).Reverse());
        });

        /// <summary>A stable sort, as Python's: equal elements keep their order, also when reversed.</summary>
        internal static void Sort(IntPtr handle, int reverse) => Change(() =>
        {
            IList list = List(handle);
            object[] items = Items(list);
            WriteBack(list, reverse != 0 ? items.OrderByDescending(x => x, PythonOrder.Instance)
                                         : items.OrderBy(x => x, PythonOrder.Instance));
        });

        /// <summary>The first equal element in [start, stop), the bounds read as Python's list.index reads them; -1 when none.</summary>
        internal static int IndexBy(IntPtr handle, int hasStart, int start, int hasStop, int stop, VariantArg* value)
        {
            try
            {
                IList list = List(handle);
                object item = Elements.FromPython(value);
                int count = list.Count;
                long from = hasStart != 0 ? start : 0, to = hasStop != 0 ? stop : count;
                if (from < 0) from = Math.Max(from + count, 0);
                if (to < 0) to = Math.Max(to + count, 0);
                return Find(list, item, (int)Math.Min(from, count), (int)Math.Min(to, count));
            }
            catch (Exception e) { return Fail(e, -1); }
        }

        internal static int Length(IntPtr handle)
        {
            try { return ((ICollection)Handles.Target(handle)).Count; }
            catch (Exception e) { return Fail(e, -1); }
        }

        internal static int Contains(IntPtr handle, VariantArg* value)
        {
            try
            {
                object item = Elements.FromPython(value);
                foreach (object element in (IEnumerable)Handles.Target(handle))
                    if (PythonOrder.Equals(element, item)) return 1;
                return 0;
            }
            catch (Exception e) { return Fail(e, 0); }
        }

        internal static int CountOf(IntPtr handle, VariantArg* value)
        {
            try
            {
                object item = Elements.FromPython(value);
                int count = 0;
                foreach (object element in (IEnumerable)Handles.Target(handle))
                    if (PythonOrder.Equals(element, item)) count++;
                return count;
            }
            catch (Exception e) { return Fail(e, 0); }
        }

        /// <summary>The deepest nesting of lists and tuples that a read follows.</summary>
        internal const int MaxNesting = 1000;

        /// <summary>The Python lists and sequences being read on this thread, outermost first.</summary>
        [ThreadStatic] private static List<IntPtr> reading;

        /// <summary>
        /// The items of a Python list (read through the list callbacks) or sequence (by index). A
        /// list or tuple among them is read by recursion, so one that is being read already (it
        /// contains itself) is refused, and so is a nesting deeper than MaxNesting or than this
        /// thread's stack holds, before anything is read of it.
        /// </summary>
        internal static object[] ReadPython(IntPtr obj, bool isList)
        {
            var open = reading ??= new List<IntPtr>();
            if (open.Contains(obj))
                throw new ArgumentException($"A {(isList ? "list" : "sequence")} that contains itself cannot be lent.");
            // Only a nested read asks for stack: a flat one runs wherever it ran before.
            if (open.Count > 0 && (open.Count >= MaxNesting || !RuntimeHelpers.TryEnsureSufficientExecutionStack()))
                throw new InsufficientExecutionStackException(
                    $"Lists and sequences nested deeper than {MaxNesting} levels, or than the stack holds, cannot be lent.");
            open.Add(obj);
            try
            {
                int count = isList ? PyTables.ListLength(obj) : PyTables.SequenceLength(obj);
                if (count < 0) throw new PythonErrorPending();
                var items = new object[count];
                for (int i = 0; i < count; i++)
                {
                    VariantArg item;
                    int status = isList ? PyTables.ListGetItem(obj, i, &item) : PyTables.SequenceGetItem(obj, i, &item);
                    if (status != 0) throw new PythonErrorPending();
                    try { items[i] = Elements.FromPython(&item); }
                    finally
                    {
                        // Items read by index from a sequence are new references from kind 3 on.
                        if (!isList && item.Kind >= 3) Callbacks.Release((IntPtr)item.Value);
                    }
                }
                return items;
            }
            finally
            {
                open.RemoveAt(open.Count - 1);
            }
        }

        /// <summary>A handle to a managed copy of the Python list or sequence made by `make`; 0 with a Python error pending.</summary>
        internal static IntPtr FromPython(IntPtr obj, bool isList, Func<object[], object> make)
        {
            try { return Handles.New(make(ReadPython(obj, isList))); }
            catch (Exception e) { return (IntPtr)Fail(e, 0); }
        }
    }

    /// <summary>The entries of the native ICollection wrapper, in binding order.</summary>
    public static unsafe class SiApiCntCollection
    {
        [UnmanagedCallersOnly]
        public static int SqLength(IntPtr handle) => PyListOps.Length(handle);
        [UnmanagedCallersOnly]
        public static int SqContains(IntPtr handle, VariantArg* value) => PyListOps.Contains(handle, value);
        [UnmanagedCallersOnly]
        public static int CountOf(IntPtr handle, VariantArg* value) => PyListOps.CountOf(handle, value);
        [UnmanagedCallersOnly]
        public static IntPtr CreateInstanceFromPyList(IntPtr obj) => PyListOps.FromPython(obj, true, items => new ArrayList(items));

        public static IntPtr CreateInstanceFromPyIterable(IntPtr obj)
        {
            try
            {
                using var iterable = new PythonIterable(obj);
                return Handles.New(new ArrayList(iterable.Cast<object>().ToArray()));
            }
            catch (Exception e) { return (IntPtr)PyListOps.Fail(e, 0); }
        }

        [UnmanagedCallersOnly]
        public static int btp_IsAssignable(VariantArg* src) => TypeBridge<ICollection>.IsAssignable(src);
        [UnmanagedCallersOnly]
        public static int btp_TypeOf(IntPtr* outType) => TypeBridge<ICollection>.TypeOf(outType);
        [UnmanagedCallersOnly]
        public static int btp_CastTo(VariantArg* src, IntPtr* outHandle) => TypeBridge<ICollection>.CastTo(src, outHandle);
        [UnmanagedCallersOnly]
        public static int btp_CastAs(VariantArg* src, IntPtr* outHandle) => TypeBridge<ICollection>.CastAs(src, outHandle);
    }

    /// <summary>The entries of the native IList wrapper, in binding order.</summary>
    public static unsafe class SiApiCntList
    {
        [UnmanagedCallersOnly]
        public static int SqGetItem(IntPtr handle, int index, IntPtr* outItem) => PyListOps.GetItem(handle, index, outItem);
        [UnmanagedCallersOnly]
        public static IntPtr SqGetItemNoCheck(IntPtr handle, int index) => PyListOps.GetItemNoCheck(handle, index);
        [UnmanagedCallersOnly]
        public static int SqSetItem(IntPtr handle, int index, VariantArg* value) => PyListOps.SetItem(handle, index, value);
        [UnmanagedCallersOnly]
        public static void SqSetItemNoCheck(IntPtr handle, int index, VariantArg* value) => PyListOps.SetItemNoCheck(handle, index, value);
        [UnmanagedCallersOnly]
        public static void Add(IntPtr handle, VariantArg* value) => PyListOps.Add(handle, value);
        [UnmanagedCallersOnly]
        public static void Insert(IntPtr handle, int index, VariantArg* value) => PyListOps.Insert(handle, index, value);
        [UnmanagedCallersOnly]
        public static int Remove(IntPtr handle, VariantArg* value) => PyListOps.Remove(handle, value);
        [UnmanagedCallersOnly]
        public static int RemoveAt(IntPtr handle, int index) => PyListOps.RemoveAt(handle, index);
        [UnmanagedCallersOnly]
        public static int Pop(IntPtr handle, int hasIndex, int index, IntPtr* outItem) => PyListOps.Pop(handle, hasIndex, index, outItem);
        [UnmanagedCallersOnly]
        public static void Clear(IntPtr handle) => PyListOps.Clear(handle);
        [UnmanagedCallersOnly]
        public static int SqInplaceConcat(IntPtr handle, VariantArg* source) => PyListOps.InplaceConcat(handle, source);
        [UnmanagedCallersOnly]
        public static void SqInplaceRepeat(IntPtr handle, int count) => PyListOps.InplaceRepeat(handle, count);
        [UnmanagedCallersOnly]
        public static int MpSetItems(IntPtr handle, VariantArg* source, int start, int count, int step) =>
            PyListOps.SetItems(handle, source, start, count, step);
        [UnmanagedCallersOnly]
        public static void MpRemoveItems(IntPtr handle, int start, int count, int step) => PyListOps.RemoveItems(handle, start, count, step);
        [UnmanagedCallersOnly]
        public static void Reverse(IntPtr handle) => PyListOps.Reverse(handle);
        [UnmanagedCallersOnly]
        public static void Sort(IntPtr handle, int reverse) => PyListOps.Sort(handle, reverse);
        [UnmanagedCallersOnly]
        public static int IndexBy(IntPtr handle, int hasStart, int start, int hasStop, int stop, VariantArg* value) =>
            PyListOps.IndexBy(handle, hasStart, start, hasStop, stop, value);
        [UnmanagedCallersOnly]
        public static int SqContains(IntPtr handle, VariantArg* value) => PyListOps.Contains(handle, value);
        [UnmanagedCallersOnly]
        public static int CountOf(IntPtr handle, VariantArg* value) => PyListOps.CountOf(handle, value);
        [UnmanagedCallersOnly]
        public static IntPtr CreateInstanceFromPyList(IntPtr obj) => PyListOps.FromPython(obj, true, items => new ArrayList(items));
        public static IntPtr CreateInstanceFromPySequence(IntPtr obj) => PyListOps.FromPython(obj, false, items => new ArrayList(items));
        [UnmanagedCallersOnly]
        public static int btp_IsAssignable(VariantArg* src) => TypeBridge<IList>.IsAssignable(src);
        [UnmanagedCallersOnly]
        public static int btp_TypeOf(IntPtr* outType) => TypeBridge<IList>.TypeOf(outType);
        [UnmanagedCallersOnly]
        public static int btp_CastTo(VariantArg* src, IntPtr* outHandle) => TypeBridge<IList>.CastTo(src, outHandle);
        [UnmanagedCallersOnly]
        public static int btp_CastAs(VariantArg* src, IntPtr* outHandle) => TypeBridge<IList>.CastAs(src, outHandle);
    }

    /// <summary>The entries of the native array wrapper, in binding order: no entry changes the length.</summary>
    public static unsafe class SiApiArray
    {
        [UnmanagedCallersOnly]
        public static int SqLength(IntPtr handle) => PyListOps.Length(handle);
        [UnmanagedCallersOnly]
        public static int SqContains(IntPtr handle, VariantArg* value) => PyListOps.Contains(handle, value);
        [UnmanagedCallersOnly]
        public static int SqGetItem(IntPtr handle, int index, IntPtr* outItem) => PyListOps.GetItem(handle, index, outItem);
        [UnmanagedCallersOnly]
        public static IntPtr SqGetItemNoCheck(IntPtr handle, int index) => PyListOps.GetItemNoCheck(handle, index);
        [UnmanagedCallersOnly]
        public static int SqSetItem(IntPtr handle, int index, VariantArg* value) => PyListOps.SetItem(handle, index, value);
        [UnmanagedCallersOnly]
        public static void SqSetItemNoChek(IntPtr handle, int index, VariantArg* value) => PyListOps.SetItemNoCheck(handle, index, value);
        [UnmanagedCallersOnly]
        public static int MpSetItems(IntPtr handle, VariantArg* source, int start, int count, int step) =>
            PyListOps.SetItems(handle, source, start, count, step);
        [UnmanagedCallersOnly]
        public static void Reverse(IntPtr handle) => PyListOps.Reverse(handle);
        [UnmanagedCallersOnly]
        public static void Sort(IntPtr handle, int reverse) => PyListOps.Sort(handle, reverse);
        [UnmanagedCallersOnly]
        public static int IndexBy(IntPtr handle, int hasStart, int start, int hasStop, int stop, VariantArg* value) =>
            PyListOps.IndexBy(handle, hasStart, start, hasStop, stop, value);
        [UnmanagedCallersOnly]
        public static int CountOf(IntPtr handle, VariantArg* value) => PyListOps.CountOf(handle, value);
        [UnmanagedCallersOnly]
        public static IntPtr CreateInstanceFromPyList(IntPtr obj) => PyListOps.FromPython(obj, true, items => items);
        public static IntPtr CreateInstanceFromPySequence(IntPtr obj) => PyListOps.FromPython(obj, false, items => items);
        [UnmanagedCallersOnly]
        public static int btp_IsAssignable(IntPtr handle) => TypeBridge<Array>.IsAssignable(handle);
        [UnmanagedCallersOnly]
        public static int btp_TypeOf(IntPtr* outType) => TypeBridge<Array>.TypeOf(outType);
        [UnmanagedCallersOnly]
        public static int btp_CastTo(VariantArg* src, IntPtr* outHandle) => TypeBridge<Array>.CastTo(src, outHandle);
        [UnmanagedCallersOnly]
        public static int btp_ReInterpretObj(IntPtr handle, IntPtr* outHandle) => TypeBridge<Array>.ReInterpretObj(handle, outHandle);
        [UnmanagedCallersOnly]
        public static int btp_CastAs(VariantArg* src, IntPtr* outHandle) => TypeBridge<Array>.CastAs(src, outHandle);
    }

    /// <summary>The entries of the native array-list wrapper, in binding order.</summary>
    public static unsafe class SiApiArrayList
    {
        [UnmanagedCallersOnly]
        public static int SqLength(IntPtr handle) => PyListOps.Length(handle);
        [UnmanagedCallersOnly]
        public static void Add(IntPtr handle, VariantArg* value) => PyListOps.Add(handle, value);
        [UnmanagedCallersOnly]
        public static int Remove(IntPtr handle, VariantArg* value) => PyListOps.Remove(handle, value);
        [UnmanagedCallersOnly]
        public static void Clear(IntPtr handle) => PyListOps.Clear(handle);
        [UnmanagedCallersOnly]
        public static int SqContains(IntPtr handle, VariantArg* value) => PyListOps.Contains(handle, value);
        [UnmanagedCallersOnly]
        public static int SqGetItem(IntPtr handle, int index, IntPtr* outItem) => PyListOps.GetItem(handle, index, outItem);
        [UnmanagedCallersOnly]
        public static IntPtr SqGetItemNoCheck(IntPtr handle, int index) => PyListOps.GetItemNoCheck(handle, index);
        [UnmanagedCallersOnly]
        public static int SqSetItem(IntPtr handle, int index, VariantArg* value) => PyListOps.SetItem(handle, index, value);
        [UnmanagedCallersOnly]
        public static void SqSetItemNoChek(IntPtr handle, int index, VariantArg* value) => PyListOps.SetItemNoCheck(handle, index, value);
        [UnmanagedCallersOnly]
        public static void Insert(IntPtr handle, int index, VariantArg* value) => PyListOps.Insert(handle, index, value);
        [UnmanagedCallersOnly]
        public static int RemoveAt(IntPtr handle, int index) => PyListOps.RemoveAt(handle, index);
        [UnmanagedCallersOnly]
        public static int Pop(IntPtr handle, int hasIndex, int index, IntPtr* outItem) => PyListOps.Pop(handle, hasIndex, index, outItem);
        [UnmanagedCallersOnly]
        public static int SqInplaceConcat(IntPtr handle, VariantArg* source) => PyListOps.InplaceConcat(handle, source);
        [UnmanagedCallersOnly]
        public static void SqInplaceRepeat(IntPtr handle, int count) => PyListOps.InplaceRepeat(handle, count);
        [UnmanagedCallersOnly]
        public static int MpSetItems(IntPtr handle, VariantArg* source, int start, int count, int step) =>
            PyListOps.SetItems(handle, source, start, count, step);

        /// <summary>Removes a run from its lowest index for a step of -1; otherwise from the highest index down.</summary>
        [UnmanagedCallersOnly]
        public static void MpRemoveItems(IntPtr handle, int start, int count, int step)
        {
            EntryHooks.Called?.Invoke($"SiApiArrayList.MpRemoveItems {start} {count} {step}");
            if (step != -1)
            {
                PyListOps.RemoveItems(handle, start, count, step);
                return;
            }
            try { ((ArrayList)Handles.Target(handle)).RemoveRange(start, count); }
            catch (Exception e) { PyListOps.Fail(e, 0); }
        }

        [UnmanagedCallersOnly]
        public static void Reverse(IntPtr handle) => PyListOps.Reverse(handle);
        [UnmanagedCallersOnly]
        public static void Sort(IntPtr handle, int reverse) => PyListOps.Sort(handle, reverse);
        [UnmanagedCallersOnly]
        public static int IndexBy(IntPtr handle, int hasStart, int start, int hasStop, int stop, VariantArg* value) =>
            PyListOps.IndexBy(handle, hasStart, start, hasStop, stop, value);
        [UnmanagedCallersOnly]
        public static int CountOf(IntPtr handle, VariantArg* value) => PyListOps.CountOf(handle, value);

        [UnmanagedCallersOnly]
        public static void EnsureCapacity(IntPtr handle, int count)
        {
            try
            {
                EntryHooks.Called?.Invoke($"SiApiArrayList.EnsureCapacity {count}");
                var list = (ArrayList)Handles.Target(handle);
                long wanted = (long)list.Count + Math.Max(count, 0);
                if (wanted > list.Capacity) list.Capacity = (int)Math.Min(wanted, int.MaxValue);
            }
            catch (Exception e) { PyListOps.Fail(e, 0); }
        }

        [UnmanagedCallersOnly]
        public static IntPtr CreateInstanceFromPyList(IntPtr obj) => PyListOps.FromPython(obj, true, items => new ArrayList(items));
        public static IntPtr CreateInstanceFromPySequence(IntPtr obj) => PyListOps.FromPython(obj, false, items => new ArrayList(items));
        [UnmanagedCallersOnly]
        public static int btp_IsAssignable(IntPtr handle) => TypeBridge<ArrayList>.IsAssignable(handle);
        [UnmanagedCallersOnly]
        public static int btp_TypeOf(IntPtr* outType) => TypeBridge<ArrayList>.TypeOf(outType);
        [UnmanagedCallersOnly]
        public static int btp_CastTo(VariantArg* src, IntPtr* outHandle) => TypeBridge<ArrayList>.CastTo(src, outHandle);
        [UnmanagedCallersOnly]
        public static int btp_ReInterpretObj(IntPtr handle, IntPtr* outHandle) => TypeBridge<ArrayList>.ReInterpretObj(handle, outHandle);
        [UnmanagedCallersOnly]
        public static int btp_CastAs(VariantArg* src, IntPtr* outHandle) => TypeBridge<ArrayList>.CastAs(src, outHandle);
    }

    /// <summary>
    /// A CollectionBase over given items, for the collections the managed side makes from Python
    /// lists and sequences.
    /// </summary>
    internal sealed class PyItemCollection : CollectionBase
    {
        internal PyItemCollection(IEnumerable<object> items)
        {
            foreach (object item in items) List.Add(item);
        }
    }

    internal sealed class PyItemReadOnlyCollection : ReadOnlyCollectionBase
    {
        internal PyItemReadOnlyCollection(IEnumerable<object> items) => InnerList.AddRange(items.ToArray());
    }

    /// <summary>The entries of the native CollectionBase wrapper: creation and the class built-ins.</summary>
    public static unsafe class SiApiCollectionBase
    {
        [UnmanagedCallersOnly]
        public static IntPtr CreateInstanceFromPyList(IntPtr obj) => PyListOps.FromPython(obj, true, items => new PyItemCollection(items));
        public static IntPtr CreateInstanceFromPySequence(IntPtr obj) => PyListOps.FromPython(obj, false, items => new PyItemCollection(items));
        [UnmanagedCallersOnly]
        public static int btp_IsAssignable(IntPtr handle) => TypeBridge<CollectionBase>.IsAssignable(handle);
        [UnmanagedCallersOnly]
        public static int btp_TypeOf(IntPtr* outType) => TypeBridge<CollectionBase>.TypeOf(outType);
        [UnmanagedCallersOnly]
        public static int btp_CastTo(VariantArg* src, IntPtr* outHandle) => TypeBridge<CollectionBase>.CastTo(src, outHandle);
        [UnmanagedCallersOnly]
        public static int btp_ReInterpretObj(IntPtr handle, IntPtr* outHandle) => TypeBridge<CollectionBase>.ReInterpretObj(handle, outHandle);
        [UnmanagedCallersOnly]
        public static int btp_CastAs(VariantArg* src, IntPtr* outHandle)
        {
            EntryHooks.Called?.Invoke("SiApiCollectionBase.btp_CastAs");
            return TypeBridge<CollectionBase>.CastAs(src, outHandle);
        }
    }

    /// <summary>The entries of the native ReadOnlyCollectionBase wrapper: creation and the class built-ins.</summary>
    public static unsafe class SiApiReadOnlyCollectionBase
    {
        [UnmanagedCallersOnly]
        public static IntPtr CreateInstanceFromPyList(IntPtr obj) =>
            PyListOps.FromPython(obj, true, items => new PyItemReadOnlyCollection(items));
        public static IntPtr CreateInstanceFromPySequence(IntPtr obj) =>
            PyListOps.FromPython(obj, false, items => new PyItemReadOnlyCollection(items));
        [UnmanagedCallersOnly]
        public static int btp_IsAssignable(IntPtr handle) => TypeBridge<ReadOnlyCollectionBase>.IsAssignable(handle);
        [UnmanagedCallersOnly]
        public static int btp_TypeOf(IntPtr* outType) => TypeBridge<ReadOnlyCollectionBase>.TypeOf(outType);
        [UnmanagedCallersOnly]
        public static int btp_CastTo(VariantArg* src, IntPtr* outHandle) => TypeBridge<ReadOnlyCollectionBase>.CastTo(src, outHandle);
        [UnmanagedCallersOnly]
        public static int btp_ReInterpretObj(IntPtr handle, IntPtr* outHandle) =>
            TypeBridge<ReadOnlyCollectionBase>.ReInterpretObj(handle, outHandle);
        [UnmanagedCallersOnly]
        public static int btp_CastAs(VariantArg* src, IntPtr* outHandle) => TypeBridge<ReadOnlyCollectionBase>.CastAs(src, outHandle);
    }
}
