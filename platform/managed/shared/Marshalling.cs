using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>A managed object handed back: its handle and the key of its managed type.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct PyObjectOutArg
    {
        public IntPtr Value;
        public long TypeKey;
    }

    /// <summary>A managed collection handed back: kind 0 a class object, 1 a struct, 2 a Python object.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct PyCollectionArg
    {
        public uint Kind;
        public PyObjectOutArg Out;
    }

    /// <summary>Bytes lent by a Python buffer; length -1 is a null array.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe struct PyBytesArg
    {
        public uint Acquired;
        public int Length;
        public byte* Data;
    }

    /// <summary>Conversions of entry arguments and results shared by the generated classes.</summary>
    internal static unsafe class Marshalling
    {
        /// <summary>A copy of the lent bytes; null for a null array (length -1).</summary>
        internal static byte[] ReadBytes(PyBytesArg* arg)
        {
            if (arg == null) throw new ArgumentNullException(nameof(arg));
            if (arg->Length == -1) return null;
            if (arg->Length < 0 || (arg->Length > 0 && arg->Data == null))
                throw new ArgumentException("Malformed byte argument.", nameof(arg));
            return new ReadOnlySpan<byte>(arg->Data, arg->Length).ToArray();
        }

        /// <summary>The caller's writable buffer, for the managed side to fill during the call.</summary>
        internal static Span<byte> WritableBytes(PyBytesArg* arg) => new Span<byte>(arg->Data, arg->Length);

        /// <summary>The .NET string a lent str holds; null for a null string (length -1).</summary>
        internal static string ReadString(PyStringArg* arg)
        {
            if (arg == null) throw new ArgumentNullException(nameof(arg));
            return arg->Length == -1 ? null : arg->Read();
        }
    }

    /// <summary>
    /// An item of a described collection by its index: through the object's list indexer when it
    /// is a list of the elements, else the n-th element its enumeration gives. A collection whose
    /// interface promises only a count and enumeration is then indexed in the order it iterates.
    /// </summary>
    internal static class Items
    {
        /// <summary>The item at the index; false (and no item) when the index is outside the collection.</summary>
        internal static bool TryAt<T>(object items, int index, out T item)
        {
            item = default;
            if (index < 0) return false;
            switch (items)
            {
                case IList<T> list:
                    if (index >= list.Count) return false;
                    item = list[index];
                    return true;
                case IReadOnlyList<T> list:
                    if (index >= list.Count) return false;
                    item = list[index];
                    return true;
                default:
                    foreach (object element in (IEnumerable)items)
                        if (index-- == 0)
                        {
                            item = (T)element;
                            return true;
                        }
                    return false;
            }
        }

        /// <summary>The item at the index, unchecked: a list refuses an index outside it in its own
        /// words, the others with ArgumentOutOfRangeException.</summary>
        internal static T At<T>(object items, int index) =>
            items is IList<T> list ? list[index]
            : TryAt(items, index, out T item) ? item
            : throw new ArgumentOutOfRangeException(nameof(index), index, "Index was out of range.");
    }

    internal static unsafe class Results
    {
        /// <summary>A new Python str, or 0 (None) for a null string.</summary>
        internal static IntPtr Str(string text) => text == null ? IntPtr.Zero : Callbacks.NewStr(text);

        /// <summary>A new Python bytearray, or 0 (None) for a null array.</summary>
        internal static IntPtr Bytes(byte[] bytes) => bytes == null ? IntPtr.Zero : Callbacks.NewBytes(bytes);

        /// <summary>
        /// A new Python object for a managed value: None, a str, a bytearray, or the wrapper of its
        /// registered type (the write callback makes it; an unregistered type is a Python error).
        /// </summary>
        internal static IntPtr ToPython(object value)
        {
            switch (value)
            {
                case null:
                    return IntPtr.Zero;
                case string text:
                    return Callbacks.NewStr(text);
                case byte[] bytes:
                    return Callbacks.NewBytes(bytes);
                // Framework collections without wrappers of their own become the interop list types.
                case Array array:
                    PyTables.Require(PyTables.WriteClrArray, "write_clr_array");
                    return PyTables.WriteClrArray(Handles.New(array));
                case ArrayList list:
                    PyTables.Require(PyTables.WriteClrArrayList, "write_clr_arraylist");
                    return PyTables.WriteClrArrayList(Handles.New(list));
                case IList list when list.GetType().Assembly == typeof(object).Assembly:
                    PyTables.Require(PyTables.WriteClrIList, "write_clr_ilist");
                    return PyTables.WriteClrIList(Handles.New(list));
                default:
                    PyTables.Require(PyTables.WriteTpo, "write_py_tpo");
                    return PyTables.WriteTpo(Handles.New(value), TypeKey(value));
            }
        }


        /// <summary>
        /// The key of an object's managed type: equal keys mean the same type for the life of the
        /// process, which is all the native side relies on. It is the address of the type's
        /// method table (what <c>GetType().TypeHandle.Value</c> gives), read from the word before
        /// the object's first field through a reference the collector tracks, as the runtime's
        /// own library reads it. Every result asks for it, and asking the Type object for it was
        /// a call per result, the largest single part of an iterated element's managed half.
        /// </summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal static long TypeKey(object value) =>
            Unsafe.ReadUnaligned<IntPtr>(ref Unsafe.Subtract(ref Unsafe.As<RawObject>(value).FirstField, IntPtr.Size)).ToInt64();

        /// <summary>Any object seen as its fields' start: the word before it is the method table.</summary>
        private sealed class RawObject
        {
            public byte FirstField;
        }

        /// <summary>Fills a collection record with a new handle to the managed collection (a null record for null).</summary>
        internal static void OutCollection(object value, PyCollectionArg* outArg)
        {
            if (outArg == null) throw new ArgumentNullException(nameof(outArg));
            outArg->Kind = 0;
            Out(value, &outArg->Out);
        }

        /// <summary>Fills an out record with a new handle to the value (a null record for null).</summary>
        internal static void Out(object value, PyObjectOutArg* outArg)
        {
            if (outArg == null) throw new ArgumentNullException(nameof(outArg));
            outArg->Value = IntPtr.Zero;
            outArg->TypeKey = 0;
            if (value == null) return;
            outArg->TypeKey = TypeKey(value);
            outArg->Value = Handles.New(value);
        }
    }

    /// <summary>
    /// The built-in entries of a class or interface, written once: the type object, casts, the
    /// reinterpretation of an object, assignability.
    /// </summary>
    internal static unsafe class TypeBridge<T> where T : class
    {
        internal static int TypeOf(IntPtr* outType)
        {
            try
            {
                Handles.Clear(outType, nameof(outType));
                *outType = Handles.OfType(typeof(T));
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        /// <summary>1 with a new handle when the source is a T; 0 (no cast) otherwise.</summary>
        internal static int CastTo(VariantArg* src, IntPtr* outHandle)
        {
            try
            {
                Handles.Clear(outHandle, nameof(outHandle));
                if (Handles.Target(src, nameof(src)) is not T target) return 0;
                *outHandle = Handles.New(target);
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        internal static int CastAs(IntPtr handle, IntPtr* outHandle)
        {
            try
            {
                Handles.Clear(outHandle, nameof(outHandle));
                if (Handles.Target(handle) is not T target) return 0;
                *outHandle = Handles.New(target);
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        internal static int CastAs(VariantArg* src, IntPtr* outHandle) => CastTo(src, outHandle);

        /// <summary>The object itself as a T; an object of another type is an invalid cast.</summary>
        internal static int ReInterpretObj(IntPtr handle, IntPtr* outHandle)
        {
            try
            {
                Handles.Clear(outHandle, nameof(outHandle));
                *outHandle = Handles.New((T)Handles.Target(handle));
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        internal static int IsAssignable(IntPtr handle)
        {
            try { return Handles.Target(handle) is T ? 1 : 0; }
            catch (Exception e) { return Failure.Report(e); }
        }

        internal static int IsAssignable(VariantArg* src)
        {
            try { return Handles.Target(src, nameof(src)) is T ? 1 : 0; }
            catch (Exception e) { return Failure.Report(e); }
        }
    }
}
