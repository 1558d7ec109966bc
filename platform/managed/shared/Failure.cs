using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// Turns a managed exception into a Python error. Every entry called from native code catches
    /// everything (an exception escaping into native code ends the process) and hands it here.
    /// </summary>
    internal static class Failure
    {
        /// <summary>Raises (type's FullName, Message) through the exception callback; returns 0 for the caller to pass on.</summary>
        internal static int Report(Exception error)
        {
            // A Python error is pending already (a callback into Python failed): it stands.
            if (error is PythonErrorPending) return 0;
            try
            {
                Raise(error.GetType().FullName, error.Message);
            }
            catch
            {
                // Nothing may escape from here either.
            }
            return 0;
        }

        /// <summary>Raises a Python error with the two texts; swallowed while no callback is registered.</summary>
        internal static unsafe void Raise(string first, string second)
        {
            var raise = Callbacks.RaiseError;
            if (raise == null) return;
            IntPtr firstText = Callbacks.TryNewErrorText(first);
            IntPtr secondText = Callbacks.TryNewErrorText(second);
            raise(firstText, secondText);
        }
    }

    /// <summary>GC handles exchanged with native code, and checks of the pointers it passes.</summary>
    internal static unsafe class Handles
    {
        internal static IntPtr New(object target) => GCHandle.ToIntPtr(GCHandle.Alloc(target));

        private static readonly Dictionary<Type, IntPtr> typeHandles = new();

        /// <summary>
        /// The handle of a type object, one per type for the life of the process. The native side
        /// hands it to zelkor.typeview, whose Type keeps it and may pass it back at any time, and
        /// never releases it: nobody frees these handles, and asking again costs none.
        /// </summary>
        internal static IntPtr OfType(Type type)
        {
            lock (typeHandles)
            {
                if (!typeHandles.TryGetValue(type, out IntPtr handle))
                {
                    handle = New(type);
                    typeHandles.Add(type, handle);
                }
                return handle;
            }
        }

        /// <summary>A new handle to the object, or 0 for null.</summary>
        internal static IntPtr NewOrZero(object target) => target == null ? IntPtr.Zero : New(target);

        /// <summary>The object a handle holds, or null for a null handle.</summary>
        internal static object TargetOrNull(IntPtr handle) =>
            handle == IntPtr.Zero ? null : GCHandle.FromIntPtr(handle).Target;

        /// <summary>
        /// The object a handle holds; a null handle, or one that holds nothing, is an error. Every
        /// member call starts here, so it is inlined into the entry and its failure is made apart.
        /// </summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal static object Target(IntPtr handle, string name = "handle") =>
            (handle == IntPtr.Zero ? null : GCHandle.FromIntPtr(handle).Target) ?? throw NoTarget(handle, name);

        [MethodImpl(MethodImplOptions.NoInlining)]
        private static ArgumentNullException NoTarget(IntPtr handle, string name) =>
            new ArgumentNullException(name, handle == IntPtr.Zero ? "The object handle is null." : "The object handle holds no object.");

        /// <summary>The object an argument refers to, or null for a null handle.</summary>
        internal static object Target(VariantArg* arg, string name = "arg")
        {
            if (arg == null) throw new ArgumentNullException(name, "The argument is missing.");
            switch (arg->Kind)
            {
                case VariantArg.ClassHandle:
                case VariantArg.StructHandle:
                    return arg->Value == 0 ? null : GCHandle.FromIntPtr((IntPtr)arg->Value).Target;
                default:
                    throw new NotSupportedException($"Argument kind {arg->Kind} is not supported.");
            }
        }

        /// <summary>Checks an out-pointer and clears what it points to.</summary>
        internal static void Clear(IntPtr* slot, string name)
        {
            if (slot == null) throw new ArgumentNullException(name);
            *slot = IntPtr.Zero;
        }

        internal static void Clear(int* slot, string name)
        {
            if (slot == null) throw new ArgumentNullException(name);
            *slot = 0;
        }
    }
}
