using System;
using System.Collections.Generic;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Generic
{
    /// <summary>
    /// Managed arrays and enumerables of one element type from the argument records that the
    /// generic converters make: a managed object by handle, or a lent Python list, sequence or
    /// iterable read element by element through the native readers of the element type (the
    /// generic callback table), each element converted on the native side. `decode` turns one
    /// filled record into the managed element.
    /// </summary>
    internal static unsafe class GenericFeeds
    {
        private static void* Reader(int entry)
        {
            if (Callbacks.GenericTables == IntPtr.Zero) throw new InvalidOperationException("No generic callbacks are registered.");
            IntPtr* tables = (IntPtr*)Callbacks.GenericTables;
            return (void*)((IntPtr*)tables[entry])[0];
        }

        internal static T[] Array<T, TRecord>(VariantArg* arg, int listEntry, int sequenceEntry, Func<IntPtr, T> decode)
            where TRecord : unmanaged
        {
            IntPtr obj = (IntPtr)arg->Value;
            if (arg->Kind == 0 || arg->Kind == 1) return (T[])Handles.Target(arg);
            bool isList = arg->Kind == 2;
            int count = isList ? PyTables.ListLength(obj) : PyTables.SequenceLength(obj);
            if (count < 0) throw new PythonErrorPending();
            var items = new T[count];
            for (int i = 0; i < count; i++)
            {
                TRecord record = default;
                if (isList)
                {
                    var read = (delegate* unmanaged<IntPtr, int, TRecord*, int>)Reader(listEntry);
                    if (read(obj, i, &record) != 0) throw new PythonErrorPending();
                    items[i] = decode((IntPtr)(&record));
                    continue;
                }
                var readKept = (delegate* unmanaged<IntPtr, int, IntPtr*, TRecord*, int>)Reader(sequenceEntry);
                IntPtr keep = IntPtr.Zero;
                if (readKept(obj, i, &keep, &record) != 0) throw new PythonErrorPending();
                try { items[i] = decode((IntPtr)(&record)); }
                finally { Callbacks.Release(keep); }
            }
            return items;
        }

        /// <summary>An array of byte arrays: by handle, or the items of a lent list or sequence, each
        /// read through a buffer view that is released once its bytes are copied.</summary>
        internal static byte[][] BytesArray(VariantArg* arg, int listEntry, int sequenceEntry)
        {
            IntPtr obj = (IntPtr)arg->Value;
            if (arg->Kind == 0 || arg->Kind == 1) return (byte[][])Handles.Target(arg);
            bool isList = arg->Kind == 2;
            int count = isList ? PyTables.ListLength(obj) : PyTables.SequenceLength(obj);
            if (count < 0) throw new PythonErrorPending();
            var items = new byte[count][];
            byte* view = stackalloc byte[PyTables.BufferSize()];
            for (int i = 0; i < count; i++)
            {
                PyTables.BufferCreate(view);
                PyBytesArg record = default;
                IntPtr keep = IntPtr.Zero;
                try
                {
                    int status = isList
                        ? ((delegate* unmanaged<IntPtr, int, void*, PyBytesArg*, int>)Reader(listEntry))(obj, i, view, &record)
                        : ((delegate* unmanaged<IntPtr, int, IntPtr*, void*, PyBytesArg*, int>)Reader(sequenceEntry))(
                            obj, i, &keep, view, &record);
                    if (status != 0) throw new PythonErrorPending();
                    items[i] = Marshalling.ReadBytes(&record);
                }
                finally
                {
                    PyTables.BufferRelease(view);
                    Callbacks.Release(keep);
                }
            }
            return items;
        }

        /// <summary>The elements of a lent Python iterable, read to its end (or the managed enumerable by handle).</summary>
        internal static IEnumerable<T> Enumerable<T, TRecord>(VariantArg* arg, int iteratorEntry, Func<IntPtr, T> decode)
            where TRecord : unmanaged
        {
            if (arg->Kind != 2) return (IEnumerable<T>)Handles.Target(arg);
            IntPtr iterator = PyTables.GetEnumerator((IntPtr)arg->Value);
            if (iterator == IntPtr.Zero) throw new PythonErrorPending();
            var items = new List<T>();
            try
            {
                var next = (delegate* unmanaged<IntPtr, IntPtr*, TRecord*, int>)Reader(iteratorEntry);
                while (true)
                {
                    TRecord record = default;
                    IntPtr keep = IntPtr.Zero;
                    int status = next(iterator, &keep, &record);
                    if (status == 1) return items;
                    if (status != 0) throw new PythonErrorPending();
                    try { items.Add(decode((IntPtr)(&record))); }
                    finally { Callbacks.Release(keep); }
                }
            }
            finally { Callbacks.Release(iterator); }
        }
    }
}
