using System;
using System.Collections.Generic;
using System.Drawing;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Generic
{
    /// <summary>
    /// How one element of a closed generic type is handed to Python, by element kind: an API
    /// interface as a handle and type key, a class or an opaque drawing object as a handle, a str
    /// or a bytearray as a finished Python object, a number or a point as its value.
    /// </summary>
    internal static unsafe class GenericElements
    {
        internal delegate void Store<T, TOut>(T value, TOut* slot) where TOut : unmanaged;

        internal static void Interface<T>(T value, PyObjectOutArg* slot) => Results.Out(value, slot);

        internal static void Handle<T>(T value, IntPtr* slot) => *slot = Handles.NewOrZero(value);

        internal static void Str(string value, IntPtr* slot) => *slot = Results.Str(value);

        internal static void Bytes(byte[] value, IntPtr* slot) =>
            *slot = value == null ? IntPtr.Zero : Callbacks.NewBytes(value);

        internal static void Value(float value, float* slot) => *slot = value;

        internal static void Value(PointF value, PointF* slot) => *slot = value;
    }

    /// <summary>The entries of the enumerables and enumerators of one element type.</summary>
    internal static unsafe class GenericEnumeration<T>
    {
        /// <summary>0 with the enumerator (possibly null) in the out record; -1 on failure (Python error pending).</summary>
        internal static int GetEnumerator(IntPtr handle, PyObjectOutArg* outArg)
        {
            try
            {
                Results.Out(null, outArg);
                Results.Out(((IEnumerable<T>)Handles.Target(handle)).GetEnumerator(), outArg);
                return 0;
            }
            catch (Exception e)
            {
                if (e is not PythonErrorPending) Failure.Report(e);
                return -1;
            }
        }

        /// <summary>0 with the next element stored, 1 at the end, 2 on failure (Python error pending).</summary>
        internal static int MoveNext<TOut>(IntPtr handle, TOut* slot, GenericElements.Store<T, TOut> store)
            where TOut : unmanaged
        {
            try
            {
                var enumerator = (IEnumerator<T>)Handles.Target(handle);
                if (!enumerator.MoveNext()) return 1;
                // A handle-and-key record holds an interface element, the kind of most element
                // types: it is stored here directly, as GenericElements.Interface would, without
                // the call through the delegate (a static method's, which goes through a thunk).
                // The test is decided when the entry is compiled for its record type.
                if (typeof(TOut) == typeof(PyObjectOutArg))
                    Results.Out(enumerator.Current, (PyObjectOutArg*)slot);
                else
                    store(enumerator.Current, slot);
                return 0;
            }
            catch (Exception e)
            {
                if (e is not PythonErrorPending) Failure.Report(e);
                return 2;
            }
        }
    }
}
