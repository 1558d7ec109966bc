using System;
using System.Runtime.CompilerServices;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>Stands for a Python error that a callback left pending; nothing more is to be raised for it.</summary>
    internal sealed class PythonErrorPending : Exception
    {
    }

    /// <summary>Managed values as new Python objects, for elements handed to Python one by one.</summary>
    internal static unsafe class Elements
    {
        /// <summary>
        /// A new Python object for the value: None, a bool, an int, a float, a str, a decimal, a
        /// date or time, a timedelta, a UUID, a bytearray, or the wrapper of the value's
        /// registered type. 0 with a Python error pending when the
        /// value cannot be converted (a type without a wrapper, say).
        /// </summary>
        internal static IntPtr ToPython(object value)
        {
            switch (value)
            {
                case null:
                    PyTables.Require(Callbacks.NewNone, "new_none");
                    return Callbacks.NewNone();
                case bool flag:
                    return PyTables.WriteBool(flag ? 1 : 0);
                case sbyte or byte or short or ushort or int:
                    return PyTables.WriteLong(Convert.ToInt32(value));
                case uint number:
                    return PyTables.WriteULong(number);
                case long number:
                    return PyTables.WriteLongLong(number);
                case ulong number:
                    return PyTables.WriteULongLong(number);
                case float number:
                    return PyTables.WriteDouble(number);
                case double number:
                    return PyTables.WriteDouble(number);
                case char unit:
                    return PyTables.WriteChar(unit);
                case decimal number:
                    return DecimalGuidCodec.NewDecimal(number);
                case DateTime moment:
                    return DateTimeCodec.NewDateTime(moment);
                case DateTimeOffset moment:
                    return DateTimeCodec.NewDateTimeOffset(moment);
                case TimeSpan span:
                    return DateTimeCodec.NewTimeDelta(span);
                case Guid id:
                    return DecimalGuidCodec.NewUuid(id);
                default:
                    return Results.ToPython(value);
            }
        }

        /// <summary>
        /// The managed value of a value lent from Python (variant kinds): None, a wrapper's
        /// object, a str, bytes, a bool, an int (long), a float, a decimal, a date or time, a
        /// TimeSpan, a Guid; a list as a List of its items, a tuple as an array of them.
        /// </summary>
        internal static object FromPython(VariantArg* item)
        {
            IntPtr obj = (IntPtr)item->Value;
            switch (item->Kind)
            {
                case 0:
                    return null;
                case 1:
                case 2:
                    return obj == IntPtr.Zero ? null : GCHandle.FromIntPtr(obj).Target;
                case 3:
                {
                    PyStringArg text;
                    if (PyTables.ReadString(obj, &text) == 0) throw new PythonErrorPending();
                    return Marshalling.ReadString(&text);
                }
                case 4:
                {
                    byte* view = stackalloc byte[PyTables.BufferSize()];
                    PyTables.BufferCreate(view);
                    try
                    {
                        PyBytesArg bytes;
                        if (PyTables.BufferRead(obj, view, &bytes) == 0) throw new PythonErrorPending();
                        return Marshalling.ReadBytes(&bytes);
                    }
                    finally { PyTables.BufferRelease(view); }
                }
                case 5:
                    return PyTables.ReadBool(obj) != 0;
                case 6:
                {
                    long number = 0;
                    int range = PyTables.ReadVersLong(obj, &number);
                    if (range == 0) throw new PythonErrorPending();
                    return range == 3 ? unchecked((ulong)number) : number;
                }
                case 7:
                {
                    double number = 0;
                    if (PyTables.ReadDouble(obj, &number) == 0) throw new PythonErrorPending();
                    return number;
                }
                case 8:
                    return DecimalGuidCodec.TryReadDecimal(obj, out decimal amount) ? amount : throw new PythonErrorPending();
                case 9:
                    return DecimalGuidCodec.TryReadDecimalTuple(obj, out decimal tuple) ? tuple : throw new PythonErrorPending();
                case 10:
                    return DateTimeCodec.ReadDateTime(obj, out object moment) ? moment : throw new PythonErrorPending();
                case 11:
                    return DateTimeCodec.ReadDate(obj, out DateTime day) ? day : throw new PythonErrorPending();
                case 12:
                    return DateTimeCodec.ReadTime(obj, out object time) ? time : throw new PythonErrorPending();
                case 13:
                    return DateTimeCodec.ReadTimeSpan(obj, out TimeSpan span) ? span : throw new PythonErrorPending();
                case 14:
                    return DecimalGuidCodec.ReadGuid(obj);
                case 15:
                    return new List<object>(PyListOps.ReadPython(obj, isList: true));
                case 16:
                    return PyListOps.ReadPython(obj, isList: false);
                default:
                    throw new NotSupportedException($"Python values of kind {item->Kind} are not supported here.");
            }
        }
    }

    /// <summary>
    /// A Python iterable seen as a managed IEnumerable: each enumeration asks Python for a new
    /// iterator and converts its items. It holds a reference to the Python object until it is
    /// disposed; it must be used, and disposed, while the interpreter lock is held.
    /// </summary>
    internal sealed unsafe class PythonIterable : IEnumerable, IDisposable
    {
        private IntPtr obj;

        internal PythonIterable(IntPtr obj)
        {
            if (obj == IntPtr.Zero) throw new ArgumentNullException(nameof(obj));
            PyTables.Require(Callbacks.IncRef, "incref");
            Callbacks.IncRef(obj);
            this.obj = obj;
        }

        public IEnumerator GetEnumerator()
        {
            if (obj == IntPtr.Zero) throw new ObjectDisposedException(nameof(PythonIterable));
            IntPtr iterator = PyTables.GetEnumerator(obj);
            if (iterator == IntPtr.Zero) throw new PythonErrorPending();
            return new Steps(iterator);
        }

        public void Dispose()
        {
            IntPtr held = obj;
            obj = IntPtr.Zero;
            Callbacks.Release(held);
        }

        /// <summary>The steps of one Python iterator; released at the end or on Dispose.</summary>
        private sealed class Steps : IEnumerator, IDisposable
        {
            private IntPtr iterator;
            private object current;

            internal Steps(IntPtr iterator) => this.iterator = iterator;

            public object Current => current;

            public bool MoveNext()
            {
                if (iterator == IntPtr.Zero) return false;
                IntPtr keep = IntPtr.Zero;
                VariantArg item;
                int code = PyTables.IterNext(iterator, &keep, &item);
                if (code == 1)
                {
                    Dispose();
                    return false;
                }
                if (code != 0) throw new PythonErrorPending();
                try { current = Elements.FromPython(&item); }
                finally { Callbacks.Release(keep); }
                return true;
            }

            public void Reset() => throw new NotSupportedException("A Python iterator cannot be reset.");

            public void Dispose()
            {
                IntPtr held = iterator;
                iterator = IntPtr.Zero;
                Callbacks.Release(held);
            }
        }
    }

    /// <summary>The entries of the native IDisposable wrapper, in binding order.</summary>
    public static unsafe class SiApiDisposable
    {
        [UnmanagedCallersOnly]
        public static int btp_IsAssignable(VariantArg* src)
        {
            EntryHooks.Called?.Invoke("SiApiDisposable.btp_IsAssignable");
            return TypeBridge<IDisposable>.IsAssignable(src);
        }
        [UnmanagedCallersOnly]
        public static int btp_TypeOf(IntPtr* outType) => TypeBridge<IDisposable>.TypeOf(outType);
        [UnmanagedCallersOnly]
        public static int btp_CastTo(VariantArg* src, IntPtr* outHandle)
        {
            EntryHooks.Called?.Invoke("SiApiDisposable.btp_CastTo");
            return TypeBridge<IDisposable>.CastTo(src, outHandle);
        }
        [UnmanagedCallersOnly]
        public static int btp_CastAs(VariantArg* src, IntPtr* outHandle)
        {
            EntryHooks.Called?.Invoke("SiApiDisposable.btp_CastAs");
            return TypeBridge<IDisposable>.CastAs(src, outHandle);
        }
    }

    /// <summary>The entries of the native IEnumerator wrapper, in binding order.</summary>
    public static unsafe class SiApiEnumerator
    {
        /// <summary>0 with the next element as a new Python object, 1 at the end, 2 on failure
        /// (Python error pending). Called once per item, it is compiled by the runtime itself (see
        /// ExchangeHost.FreeInstance).</summary>
        [UnmanagedCallersOnly, MethodImpl(MethodImplOptions.AggressiveOptimization)]
        public static int MoveNext(IntPtr handle, IntPtr* outItem)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiEnumerator.MoveNext");
                Handles.Clear(outItem, nameof(outItem));
                var enumerator = (IEnumerator)Handles.Target(handle);
                if (!enumerator.MoveNext()) return 1;
                IntPtr item = Elements.ToPython(enumerator.Current);
                if (item == IntPtr.Zero) return 2;
                *outItem = item;
                return 0;
            }
            catch (PythonErrorPending) { return 2; }
            catch (Exception e)
            {
                Failure.Report(e);
                return 2;
            }
        }
        [UnmanagedCallersOnly]
        public static int btp_IsAssignable(VariantArg* src)
        {
            EntryHooks.Called?.Invoke("SiApiEnumerator.btp_IsAssignable");
            return TypeBridge<IEnumerator>.IsAssignable(src);
        }
        [UnmanagedCallersOnly]
        public static int btp_TypeOf(IntPtr* outType) => TypeBridge<IEnumerator>.TypeOf(outType);
        [UnmanagedCallersOnly]
        public static int btp_CastTo(VariantArg* src, IntPtr* outHandle)
        {
            EntryHooks.Called?.Invoke("SiApiEnumerator.btp_CastTo");
            return TypeBridge<IEnumerator>.CastTo(src, outHandle);
        }
        [UnmanagedCallersOnly]
        public static int btp_CastAs(VariantArg* src, IntPtr* outHandle)
        {
            EntryHooks.Called?.Invoke("SiApiEnumerator.btp_CastAs");
            return TypeBridge<IEnumerator>.CastAs(src, outHandle);
        }
    }

    /// <summary>The entries of the native IEnumerable wrapper, in binding order.</summary>
    public static unsafe class SiApiEnumerable
    {
        /// <summary>0 with the enumerator (possibly null) in the out record; -1 on failure (Python error pending).</summary>
        [UnmanagedCallersOnly]
        public static int GetEnumerator(IntPtr handle, PyObjectOutArg* outArg)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiEnumerable.GetEnumerator");
                Results.Out(null, outArg);
                Results.Out(((IEnumerable)Handles.Target(handle)).GetEnumerator(), outArg);
                return 0;
            }
            catch (PythonErrorPending) { return -1; }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }
        /// <summary>A handle to a managed IEnumerable over the Python iterable; 0 on failure (Python error pending).</summary>
        public static IntPtr CreateInstanceFromPyIterable(IntPtr obj)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiEnumerable.CreateInstanceFromPyIterable");
                return Handles.New(new PythonIterable(obj));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }
        [UnmanagedCallersOnly]
        public static int btp_IsAssignable(VariantArg* src)
        {
            EntryHooks.Called?.Invoke("SiApiEnumerable.btp_IsAssignable");
            return TypeBridge<IEnumerable>.IsAssignable(src);
        }
        [UnmanagedCallersOnly]
        public static int btp_TypeOf(IntPtr* outType) => TypeBridge<IEnumerable>.TypeOf(outType);
        [UnmanagedCallersOnly]
        public static int btp_CastTo(VariantArg* src, IntPtr* outHandle)
        {
            EntryHooks.Called?.Invoke("SiApiEnumerable.btp_CastTo");
            return TypeBridge<IEnumerable>.CastTo(src, outHandle);
        }
        [UnmanagedCallersOnly]
        public static int btp_CastAs(VariantArg* src, IntPtr* outHandle)
        {
            EntryHooks.Called?.Invoke("SiApiEnumerable.btp_CastAs");
            return TypeBridge<IEnumerable>.CastAs(src, outHandle);
        }
    }
}
