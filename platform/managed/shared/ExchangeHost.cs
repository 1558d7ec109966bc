using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// Start-up and handle services bound by the native module through coreclr_create_delegate.
    /// Entries are plain static methods with blittable signatures; none may let an exception out.
    /// </summary>
    public static unsafe class ExchangeHost
    {
        /// <summary>The target's type name as a native UTF-16 buffer (owned by the caller), or 0.</summary>
        [UnmanagedCallersOnly]
        public static IntPtr GetTypeName(IntPtr handle)
        {
            try
            {
                Type type = Handles.Target(handle).GetType();
                return Callbacks.NewU16(type.FullName ?? type.Name);
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        [UnmanagedCallersOnly]
        public static void SetExceptionCallback(IntPtr fn)
        {
            try
            {
                Callbacks.RaiseError = (delegate* unmanaged<IntPtr, IntPtr, void>)fn;
                EntryHooks.Exchange?.Invoke(nameof(SetExceptionCallback));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        [UnmanagedCallersOnly]
        public static void SetCatchAndClearErrorCallback(IntPtr fn)
        {
            try
            {
                Callbacks.CatchAndClear = (delegate* unmanaged<IntPtr*, PyStringArg*, int>)fn;
                EntryHooks.Exchange?.Invoke(nameof(SetCatchAndClearErrorCallback));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        [UnmanagedCallersOnly]
        public static void SetU16StrBuilderCallback(IntPtr fn)
        {
            try
            {
                Callbacks.U16Builder = (delegate* unmanaged<char*, int, IntPtr>)fn;
                EntryHooks.Exchange?.Invoke(nameof(SetU16StrBuilderCallback));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        [UnmanagedCallersOnly]
        public static void SetPyStrBuilderCallback(IntPtr fn)
        {
            try
            {
                Callbacks.StrBuilder = (delegate* unmanaged<char*, int, IntPtr>)fn;
                EntryHooks.Exchange?.Invoke(nameof(SetPyStrBuilderCallback));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        [UnmanagedCallersOnly]
        public static void SetPyUnraisableStrBuilderCallback(IntPtr fn)
        {
            try
            {
                Callbacks.UnraisableStrBuilder = (delegate* unmanaged<char*, int, IntPtr>)fn;
                EntryHooks.Exchange?.Invoke(nameof(SetPyUnraisableStrBuilderCallback));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        [UnmanagedCallersOnly]
        public static void SetPyBytesBuilderCallback(IntPtr fn)
        {
            try
            {
                Callbacks.BytesBuilder = (delegate* unmanaged<byte*, int, IntPtr>)fn;
                EntryHooks.Exchange?.Invoke(nameof(SetPyBytesBuilderCallback));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        [UnmanagedCallersOnly]
        public static void SetPyObjApiCallbacks(IntPtr table)
        {
            try
            {
                Callbacks.SetObjectApi(table);
                EntryHooks.Exchange?.Invoke(nameof(SetPyObjApiCallbacks));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        [UnmanagedCallersOnly]
        public static void SetPyStaticCallbacks(IntPtr tables)
        {
            try
            {
                Callbacks.StaticTables = tables;
                PyTables.Load(tables);
                EntryHooks.Exchange?.Invoke(nameof(SetPyStaticCallbacks));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        [UnmanagedCallersOnly]
        public static void SetPyGenericCallbacks(IntPtr tables)
        {
            try
            {
                Callbacks.GenericTables = tables;
                EntryHooks.Exchange?.Invoke(nameof(SetPyGenericCallbacks));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        /// <summary>Releases what marshalled arguments kept alive; none of the current kinds keeps anything.</summary>
        [UnmanagedCallersOnly]
        public static void FreePendingArgs(VariantArg* args, int count)
        {
            try
            {
                EntryHooks.Exchange?.Invoke(nameof(FreePendingArgs));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        /// <summary>Frees a handle given to native code (class or struct); 0 is ignored. Called for
        /// every object the native side lets go, it is compiled by the runtime itself: an unmanaged
        /// entry keeps the code it was first given, and that compiled ahead of time enters managed
        /// code more slowly.</summary>
        [UnmanagedCallersOnly, MethodImpl(MethodImplOptions.AggressiveOptimization)]
        public static void FreeInstance(IntPtr handle)
        {
            try
            {
                if (handle != IntPtr.Zero) GCHandle.FromIntPtr(handle).Free();
            }
            catch (Exception e) { Failure.Report(e); }
        }

        [UnmanagedCallersOnly]
        public static void InitServices()
        {
            try
            {
                EntryHooks.Exchange?.Invoke(nameof(InitServices));
            }
            catch (Exception e) { Failure.Report(e); }
        }

        /// <summary>A second handle to the object a struct handle holds, or 0.</summary>
        [UnmanagedCallersOnly]
        public static IntPtr BoxStcTarget(IntPtr handle)
        {
            try
            {
                return Handles.New(Handles.Target(handle));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }
    }
}
