using System;
using System.Collections.Generic;
using System.Globalization;
using System.Runtime.InteropServices;
using System.Text;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test entries that use Python lists, sequences and iterables through the collection
    /// callbacks the way a managed collection adapter does. A Python object comes in borrowed; a
    /// result is a new Python object, or 0 with the Python error pending. Every entry keeps the
    /// code its last callback answered, for <see cref="LastCode"/>.
    /// </summary>
    public static unsafe class CollectionProbe
    {
        // How a source is walked.
        private const int ByList = 0;      // list length and list item reads (borrowed items)
        private const int BySequence = 1;  // sequence length and sequence item reads
        private const int ByIterator = 2;  // an enumerator and its steps (items in the keep slot)

        // Kinds at or above this one lend the object itself; a sequence read hands them over owned.
        private const int FirstObjectKind = 3;

        private static int last;

        /// <summary>Stands for a Python error a callback left pending; nothing is to be raised for it.</summary>
        private sealed class PendingError : Exception { }

        /// <summary>The code the last callback of the last entry answered.</summary>
        public static int LastCode() => last;

        /// <summary>
        /// Walks the source (0 by list reads, 1 by sequence reads, 2 by an enumerator) and returns a
        /// new list, built as a fast list, with one "kind:value" text per item.
        /// </summary>
        public static IntPtr Walk(IntPtr source, int mode)
        {
            try
            {
                return NewStrList(WalkItems(source, mode));
            }
            catch (PendingError) { return IntPtr.Zero; }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>"kind:value" of one item read by list (mode 0) or sequence (mode 1) read.</summary>
        public static IntPtr ReadAt(IntPtr source, int mode, int index)
        {
            try
            {
                return Callbacks.NewStr(ReadItem(source, mode, index));
            }
            catch (PendingError) { return IntPtr.Zero; }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>
        /// One edit or search of a list or sequence; the item (ignored by remove at and clear) is
        /// handed over with a reference of its own, as the callbacks consume it. Ops: 0 add, 1 insert, 2 set, 3 remove, 4 contains,
        /// 5 index of, 6 remove at, 7 clear, 8 sequence contains, 9 sequence index of.
        /// </summary>
        public static int Edit(IntPtr target, int op, int index, IntPtr item)
        {
            try
            {
                if (op < 0 || op > 9) throw new ArgumentOutOfRangeException(nameof(op));
                bool consumes = op != 6 && op != 7;
                if (consumes) Callbacks.IncRef(item);
                last = op switch
                {
                    0 => PyTables.ListAdd(target, item),
                    1 => PyTables.ListInsert(target, index, item),
                    2 => PyTables.ListSetItem(target, index, item),
                    3 => PyTables.ListRemove(target, item),
                    4 => PyTables.ListContains(target, item),
                    5 => PyTables.ListIndexOf(target, item),
                    6 => PyTables.ListRemoveAt(target, index),
                    7 => PyTables.ListClear(target),
                    8 => PyTables.SequenceContains(target, item),
                    _ => PyTables.SequenceIndexOf(target, item),
                };
                return last;
            }
            catch (Exception e) { Failure.Report(e); return int.MinValue; }
        }

        /// <summary>A length: 0 list, 1 list (long), 2 sequence, 3 sequence (long), 4 object.</summary>
        public static long Length(IntPtr obj, int which)
        {
            try
            {
                long length = which switch
                {
                    0 => PyTables.ListLength(obj),
                    1 => PyTables.ListLongLength(obj),
                    2 => PyTables.SequenceLength(obj),
                    3 => PyTables.SequenceLongLength(obj),
                    4 => PyTables.ObjectLength(obj),
                    _ => throw new ArgumentOutOfRangeException(nameof(which)),
                };
                last = (int)Math.Clamp(length, int.MinValue, int.MaxValue);
                return length;
            }
            catch (Exception e) { Failure.Report(e); return long.MinValue; }
        }

        /// <summary>The enumerator the callback makes for the object (a new reference), or 0.</summary>
        public static IntPtr Enumerator(IntPtr obj)
        {
            try
            {
                return PyTables.GetEnumerator(obj);
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>A fast list [first, first + 1, ...] of the count, through the Int32 or the Int64 creation.</summary>
        public static IntPtr Range(long count, int first, int longForm)
        {
            try
            {
                IntPtr list = IntPtr.Zero;
                IntPtr* items = longForm != 0 ? PyTables.CreateFastLongList(count, &list)
                                              : PyTables.CreateFastList(checked((int)count), &list);
                if (items == null) return IntPtr.Zero;
                for (int i = 0; i < count; i++)
                {
                    IntPtr number = PyTables.WriteLong(first + i);
                    if (number == IntPtr.Zero)
                    {
                        Callbacks.Release(list);
                        return IntPtr.Zero;
                    }
                    PyTables.SetFastItem(items, i, number);
                }
                return list;
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>"count:units" of the UTF-16 view of a str, the units in hexadecimal.</summary>
        public static IntPtr Utf16(IntPtr str)
        {
            try
            {
                IntPtr keep = IntPtr.Zero;
                int count = -1;
                char* data = null;
                last = PyTables.GetUnicodeBytes(str, &keep, &count, &data);
                if (last != 1) return IntPtr.Zero;
                var text = new StringBuilder().Append(count).Append(':');
                for (int i = 0; i < count; i++) text.Append(i == 0 ? "" : " ").Append(((int)data[i]).ToString("x4"));
                Callbacks.Release(keep);
                return Callbacks.NewStr(text.ToString());
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        private static List<string> WalkItems(IntPtr source, int mode)
        {
            var seen = new List<string>();
            if (mode == ByIterator)
            {
                IntPtr iterator = PyTables.GetEnumerator(source);
                last = iterator == IntPtr.Zero ? -1 : 0;
                if (last != 0) throw new PendingError();
                try
                {
                    while (true)
                    {
                        IntPtr keep = IntPtr.Zero;
                        VariantArg item;
                        last = PyTables.IterNext(iterator, &keep, &item);
                        if (last == 1) return seen;
                        if (last != 0) throw new PendingError();
                        try { seen.Add(Describe(&item)); }
                        finally { Callbacks.Release(keep); }
                    }
                }
                finally { Callbacks.Release(iterator); }
            }
            int count = last = mode == ByList ? PyTables.ListLength(source) : PyTables.SequenceLength(source);
            if (count < 0) throw new PendingError();
            for (int i = 0; i < count; i++) seen.Add(ReadItem(source, mode, i));
            return seen;
        }

        private static string ReadItem(IntPtr source, int mode, int index)
        {
            VariantArg item;
            last = mode == ByList ? PyTables.ListGetItem(source, index, &item)
                                  : PyTables.SequenceGetItem(source, index, &item);
            if (last != 0) throw new PendingError();
            try { return Describe(&item); }
            finally
            {
                if (mode != ByList && item.Kind >= FirstObjectKind) Callbacks.Release((IntPtr)item.Value);
            }
        }

        // "kind:value", the value read through the read slot of the kind.
        private static string Describe(VariantArg* item)
        {
            IntPtr obj = (IntPtr)item->Value;
            return item->Kind + ":" + item->Kind switch
            {
                0 => "None",
                1 or 2 => GCHandle.FromIntPtr(obj).Target?.ToString() ?? "null",
                3 => ReadString(obj),
                4 => ReadBytes(obj),
                5 => PyTables.ReadBool(obj) != 0 ? "True" : "False",
                6 => ReadLong(obj),
                7 => ReadDouble(obj),
                15 => "[" + string.Join(", ", WalkItems(obj, ByList)) + "]",
                16 => "(" + string.Join(", ", WalkItems(obj, BySequence)) + ")",
                _ => "?",
            };
        }

        private static string ReadString(IntPtr obj)
        {
            PyStringArg text;
            if (PyTables.ReadString(obj, &text) == 0) throw new PendingError();
            return text.Read();
        }

        private static string ReadBytes(IntPtr obj)
        {
            byte* view = stackalloc byte[PyTables.BufferSize()];
            PyTables.BufferCreate(view);
            try
            {
                PyBytesArg bytes;
                if (PyTables.BufferRead(obj, view, &bytes) == 0) throw new PendingError();
                return Convert.ToHexString(new ReadOnlySpan<byte>(bytes.Data, bytes.Length));
            }
            finally { PyTables.BufferRelease(view); }
        }

        private static string ReadLong(IntPtr obj)
        {
            long value = 0;
            int range = PyTables.ReadVersLong(obj, &value);
            if (range == 0) throw new PendingError();
            return range == 3 ? unchecked((ulong)value).ToString() : value.ToString();
        }

        private static string ReadDouble(IntPtr obj)
        {
            double value = 0;
            if (PyTables.ReadDouble(obj, &value) == 0) throw new PendingError();
            return value.ToString("R", CultureInfo.InvariantCulture);
        }

        // A new Python list of the texts, filled slot by slot.
        private static IntPtr NewStrList(List<string> texts)
        {
            IntPtr list = IntPtr.Zero;
            IntPtr* items = PyTables.CreateFastList(texts.Count, &list);
            if (items == null) return IntPtr.Zero;
            for (int i = 0; i < texts.Count; i++)
            {
                IntPtr text = Callbacks.NewStr(texts[i]);
                if (text == IntPtr.Zero)
                {
                    Callbacks.Release(list);  // the slots not yet filled are empty
                    return IntPtr.Zero;
                }
                PyTables.SetFastItem(items, i, text);
            }
            return list;
        }
    }
}
