NamingPages { closable: true }
